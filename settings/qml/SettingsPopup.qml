pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings

// The choice control of the pages: a dark pop-up over (title, value)
// options. Titles are shown as given (callers translate). A pick writes the
// value once and gives one haptic tick.
ComboBox {
    id: root
    // [{title, value}]
    property var options: []
    property var selection
    signal picked(var value)

    SettingsPopupModel {
        id: state
        options: root.options
        selection: root.selection
        enabled: root.enabled
        onPicked: (v) => root.picked(v)
    }

    implicitWidth: 180
    implicitHeight: 24
    model: state.titles
    currentIndex: state.selectedIndex
    font: Kit.font(12)
    // Disabled without options, even in an enabled row.
    opacity: state.buttonEnabled ? 1 : 0.45
    hoverEnabled: state.buttonEnabled
    onActivated: (index) => {
        if (state.pick(index))
            Haptics.performTrackpadFeedback()
        // The selection decides, not the click: bring the binding back.
        root.currentIndex = Qt.binding(() => state.selectedIndex)
    }
    // Without options there is nothing to open.
    MouseArea {
        anchors.fill: parent
        visible: !state.buttonEnabled
        z: 10
    }

    contentItem: Text {
        leftPadding: 9
        rightPadding: 22
        text: root.currentIndex >= 0 ? root.displayText : ""
        font: root.font
        color: "white"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    indicator: Symbol {
        x: root.width - width - 6
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.up.chevron.down"
        size: 8
        color: UiStyle.white(0.7)
    }
    background: Rectangle {
        radius: 6
        color: root.pressed ? SettingsPalette.named("#444444") : SettingsPalette.named("#373737")
        border.width: 0.5
        border.color: UiStyle.white(0.12)
    }
    delegate: ItemDelegate {
        id: item
        required property int index
        required property string modelData
        width: root.popup.width
        height: 24
        // The style's 12 px padding leaves a 24 px row no text height, and
        // an eliding Text drops every line that does not fit: blank rows.
        topPadding: 0
        bottomPadding: 0
        leftPadding: 9
        rightPadding: 9
        highlighted: root.highlightedIndex === index
        contentItem: Text {
            text: item.modelData
            font: root.font
            color: "white"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        background: Rectangle {
            radius: 4
            color: item.highlighted ? SettingsPalette.accent : "transparent"
        }
    }
    popup.background: Rectangle {
        radius: 7
        color: SettingsPalette.named("#2a2a2a")
        border.width: 0.5
        border.color: UiStyle.white(0.16)
    }
}
