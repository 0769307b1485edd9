pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Settings

// A row without a control, the segments stretched across the group below
// it. With `field` set the segments edit that text field of the record.
Column {
    id: root
    property string title
    property string symbol
    property string color: "blue"
    property string detail
    property string field
    property string selection
    property var options: []
    signal chosen(string value)

    readonly property string shownSelection: field.length > 0 ? (void SettingsBindings.revision, String(SettingsBindings.value(field))) : selection
    width: parent ? parent.width : 400
    spacing: 0

    SettingsRow {
        title: root.title
        symbol: root.symbol
        color: root.color
        detail: root.detail
    }
    Item {
        width: root.width
        height: segments.height + 4
        SettingsSegments {
            id: segments
            x: 2
            y: 2
            width: parent.width - 4
            stretches: true
            options: root.options
            selection: root.shownSelection
            onChosen: (v) => {
                if (root.field.length > 0)
                    SettingsBindings.setValue(root.field, v)
                root.chosen(v)
            }
        }
    }
}
