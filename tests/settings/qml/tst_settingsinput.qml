import QtQuick
import QtTest
import Tarvio.Ui
import Tarvio.Settings

Item {
    id: top
    width: 400
    height: 200

    Column {
        x: 20
        y: 20
        spacing: 10
        SettingsInput { id: field; width: 240; placeholderText: "City" }
        SettingsInput { id: secret; width: 240; echoMode: TextInput.Password }
    }

    TestCase {
        name: "SettingsInput"
        when: windowShown

        function cleanup() {
            TestHooks.reset()
            field.clear()
            secret.clear()
        }

        function test_typing_keeps_every_character() {
            mouseClick(field)
            keyClick("a")
            keyClick(Qt.Key_Space)
            keyClick("b")
            keyClick(Qt.Key_Space)
            compare(field.text, "a b ")
        }

        function test_password_field_hides_what_is_typed() {
            mouseClick(secret)
            keyClick("k")
            keyClick("e")
            keyClick("y")
            compare(secret.text, "key")
            verify(secret.displayText !== "key")
        }

        function test_text_scale_leaves_the_field_alone() {
            const height = field.height
            SettingsBindings.setValue("textScale", 1.3)
            compare(field.font.pixelSize, 12)
            compare(field.height, height)
            const bg = findChild(field, "inputBackground")
            compare(bg.color, SettingsInputLook.fill)
            compare(field.leftPadding, 9)
            compare(field.topPadding, 7)
        }
    }
}
