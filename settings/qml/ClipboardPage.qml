pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Clipboard

// The clipboard page: recording, the history limit and age, text from
// images, clearing, and the count of saved lists.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    SettingsSection {
        title: "History"
        SettingsToggleRow {
            title: "Record clipboard history"
            symbol: "doc.on.clipboard.fill"
            color: "purple"
            field: "clipboardEnabled"
        }
        SettingsRowRule {}
        // Lowering the limit deletes history, so a drag stores only where it
        // is let go; its text follows the knob. The steppers store at once.
        Column {
            id: limit
            objectName: "historyLimit"
            property real draft: -1
            readonly property real stored: (void SettingsBindings.revision, Number(SettingsBindings.value("clipboardLimit")))
            readonly property real shown: draft >= 0 ? draft : stored
            readonly property string valueText: SettingsSliderText.valueText(shown, 1, "", "")
            width: parent ? parent.width : root.width
            SettingsRow {
                id: limitRow
                title: "History limit"
                symbol: "clock.arrow.circlepath"
                color: "purple"
                Row {
                    spacing: 8
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    SettingsStepperButton {
                        objectName: "decrease"
                        symbol: "minus"
                        anchors.verticalCenter: parent.verticalCenter
                        enabled: SettingsSliderText.canDecrease(limit.shown, 20)
                        Accessible.name: Kit.tr("Decrease")
                        onClicked: SettingsBindings.setValue("clipboardLimit", SettingsSliderText.decreased(limit.shown, 20, 20))
                    }
                    Text {
                        objectName: "valueLabel"
                        width: Math.max(43, implicitWidth)
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: limit.valueText
                        font: Kit.font(11, Font.Medium, 3)
                        color: UiStyle.white(0.55)
                        textFormat: Text.PlainText
                    }
                    SettingsStepperButton {
                        objectName: "increase"
                        symbol: "plus"
                        anchors.verticalCenter: parent.verticalCenter
                        enabled: SettingsSliderText.canIncrease(limit.shown, 200)
                        Accessible.name: Kit.tr("Increase")
                        onClicked: SettingsBindings.setValue("clipboardLimit", SettingsSliderText.increased(limit.shown, 200, 20))
                    }
                }
            }
            Item {
                width: limit.width
                height: 19 + 9.5
                SettingsTickSlider {
                    id: limitSlider
                    objectName: "tickSlider"
                    x: 44
                    width: parent.width - 44 - 12
                    value: limit.shown
                    from: 20
                    to: 200
                    stepSize: 20
                    label: limitRow.shownTitle
                    valueDescription: limit.valueText
                    onMoved: (v) => {
                        if (dragging)
                            limit.draft = v
                        else
                            SettingsBindings.setValue("clipboardLimit", v)
                    }
                    onDragEnded: {
                        if (limit.draft >= 0)
                            SettingsBindings.setValue("clipboardLimit", limit.draft)
                        limit.draft = -1
                    }
                }
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Keep history for"
            symbol: "calendar.badge.clock"
            color: "purple"
            detail: "Pinned clips are always kept."
            SettingsPopup {
                objectName: "retentionPopup"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: 155
                options: [{title: Kit.tr("Forever"), value: 0}, {title: Kit.tr("1 day"), value: 1},
                          {title: Kit.tr("7 days"), value: 7}, {title: Kit.tr("30 days"), value: 30},
                          {title: Kit.tr("90 days"), value: 90}]
                selection: (void SettingsBindings.revision, Number(SettingsBindings.value("clipboardRetentionDays")))
                onPicked: (value) => SettingsBindings.setValue("clipboardRetentionDays", value)
            }
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Read text from copied images"
            symbol: "text.viewfinder"
            color: "purple"
            detail: "Extract searchable text from images you copy. Private clipboard items are skipped."
            field: "clipboardOCR"
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Clear unpinned clips"
            symbol: "trash"
            color: "red"
            detail: "Pinned items stay in your history."
            IslandActionButton {
                objectName: "clearClips"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                destructive: true
                text: Kit.tr("Clear")
                onClicked: if (ClipboardTab) ClipboardTab.clear()
            }
        }
    }

    SettingsSection {
        title: "Saved lists"
        SettingsRow {
            title: "Lists"
            symbol: "list.bullet.rectangle"
            color: "cyan"
            detail: "Organize saved snippets in the Clipboard tab."
            Text {
                objectName: "listCount"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: String(ClipboardSavedLists ? ClipboardSavedLists.count : 0)
                font: Kit.font(11)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
        }
    }

    Text {
        width: root.width
        text: Kit.tr("Clipboard history is stored on this Mac. Password-manager private items are skipped.")
        font: Kit.font(11)
        color: UiStyle.white(0.55)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
    }
}
