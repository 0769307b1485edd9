import QtQuick
import QtTest
import Tarvio.Ui

Item {
    width: 400
    height: 200

    IslandSearchField {
        id: search
        x: 20
        y: 20
        width: 240
        prompt: "Search"
    }

    TestCase {
        name: "IslandSearchField"
        when: windowShown

        function test_clear_button_follows_text() {
            const clear = findChild(search, "clearButton")
            const field = findChild(search, "searchText")
            verify(!clear.visible)
            field.forceActiveFocus()
            verify(search.focused)
            keyClick(Qt.Key_F)
            compare(search.text, "f")
            verify(clear.visible)
            mouseClick(clear)
            compare(search.text, "")
            verify(!clear.visible)
        }
    }
}
