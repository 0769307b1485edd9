pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Settings

// The Features page: permission suggestions, "Getting started", the count
// of features that are off and the grid of feature cards.
Column {
    id: root
    readonly property var page: FeaturesPageModel
    spacing: 16

    component Section: Column {
        id: section
        property string title
        default property alias rows: box.data
        width: root.width
        spacing: 6
        Text {
            anchors { left: parent.left; leftMargin: 4 }
            text: Kit.tr(section.title)
            font: Kit.font(10, Font.Medium)
            color: UiStyle.white(0.55)
            textFormat: Text.PlainText
        }
        Rectangle {
            width: parent.width
            height: box.implicitHeight
            radius: 12
            color: Qt.rgba(39 / 255, 39 / 255, 39 / 255, 1)
            border.width: 1
            border.color: UiStyle.white(0.08)
            Column { id: box; width: parent.width }
        }
    }
    component Row_: Item {
        id: row
        property string title
        property string symbol
        property color tint
        property string detail
        default property alias control: controlSlot.data
        width: parent ? parent.width : 0
        implicitHeight: Math.max(46, texts.implicitHeight + 18)
        Rectangle {
            id: icon
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: 22
            height: 22
            radius: 6
            color: row.tint
            Symbol { anchors.centerIn: parent; name: row.symbol; size: 11; color: "white" }
        }
        Column {
            id: texts
            anchors { left: icon.right; leftMargin: 10; right: controlSlot.left; rightMargin: 10
                      verticalCenter: parent.verticalCenter }
            spacing: 1
            Text { width: parent.width; text: Kit.tr(row.title); font: Kit.font(12); color: "white"
                   wrapMode: Text.Wrap; horizontalAlignment: Text.AlignLeft; textFormat: Text.PlainText }
            Text { width: parent.width; visible: row.detail.length > 0; text: Kit.tr(row.detail); font: Kit.font(11)
                   color: UiStyle.white(0.55); wrapMode: Text.Wrap; horizontalAlignment: Text.AlignLeft
                   textFormat: Text.PlainText }
        }
        Row {
            id: controlSlot
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 6
        }
    }

    Section {
        objectName: "suggestions"
        visible: root.page.suggestions.length > 0
        title: "Suggestions"
        Repeater {
            model: root.page.suggestions
            delegate: Column {
                id: suggestion
                required property var modelData
                required property int index
                width: parent ? parent.width : 0
                Rectangle {
                    visible: suggestion.index > 0
                    anchors { left: parent.left; leftMargin: 44; right: parent.right }
                    height: 0.5
                    color: UiStyle.white(0.1)
                }
                Row_ {
                    title: suggestion.modelData.title
                    symbol: suggestion.modelData.symbol
                    tint: SettingsSidebarModel.color(suggestion.modelData.color)
                    detail: suggestion.modelData.detail
                    SettingsActionButton {
                        text: Kit.tr("Allow")
                        onClicked: root.page.allow(suggestion.modelData.kind)
                    }
                }
            }
        }
    }

    Section {
        title: "Getting started"
        Row_ {
            title: "Feature tour"
            symbol: "sparkles"
            tint: SettingsSidebarModel.color("purple")
            detail: "Replay the guided introduction to Tarvio."
            SettingsActionButton {
                objectName: "replayTour"
                text: Kit.tr("Replay")
                onClicked: root.page.replayFeatureTour()
            }
            SettingsActionButton {
                objectName: "openGuide"
                text: Kit.tr("Settings guide")
                onClicked: root.page.openSettingsGuide()
            }
        }
    }

    Text {
        objectName: "featureSummary"
        width: root.width
        text: root.page.summary
        font: Kit.font(11, Font.Medium)
        color: UiStyle.white(0.55)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
    }

    GridLayout {
        id: grid
        width: root.width
        columns: 3
        columnSpacing: 10
        rowSpacing: 8
        Repeater {
            model: root.page.cards
            delegate: FeatureCard {
                required property var modelData
                objectName: "card." + modelData.id
                card: modelData
                cardHeight: root.page.cardHeight
                Layout.fillWidth: true
                Layout.preferredWidth: 10
                Layout.minimumWidth: 10
                onSelected: root.page.selectCard(modelData.id)
                onSwitched: (on) => root.page.setCardOn(modelData.id, on)
            }
        }
    }
}
