import QtQuick
import QtTest
import Tarvio.Ui

Item {
    width: 400
    height: 200

    IslandTextField {
        id: field
        width: 120
        placeholderText: "https://stackoverflow.com/search?q=%@ and far more text"
    }

    TestCase {
        name: "IslandTextField"
        when: windowShown

        // A long placeholder stays inside the field, elided.
        function test_placeholderStaysInside() {
            let placeholder = null
            for (let i = 0; i < field.children.length; ++i)
                if (field.children[i].text === field.placeholderText)
                    placeholder = field.children[i]
            verify(placeholder)
            compare(placeholder.width, 120 - field.leftPadding - field.rightPadding)
            verify(placeholder.truncated)
        }
    }
}
