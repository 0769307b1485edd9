pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Info

// One price alert threshold of a watchlist entry: a label and a small field.
// Return or leaving the field commits; a refused text says so beneath and
// leaves the stored threshold as it was.
Column {
    id: root
    property string title // translated
    property string symbol
    property bool above: true
    // The stored threshold's text; outside changes reach the field only
    // while it has no focus.
    readonly property string stored: { void Stocks.rows.count; void Stocks.footer; return Stocks.thresholdText(root.symbol, root.above) }
    property bool invalid: false
    spacing: 3

    function commit() {
        const result = Stocks.commitThreshold(root.symbol, root.above, field.text)
        root.invalid = result.invalid
        if (!result.invalid && field.text !== result.draft)
            field.text = result.draft
    }
    onStoredChanged: if (!field.activeFocus) field.text = root.stored
    Component.onCompleted: field.text = root.stored

    Row {
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: "white"
            font: Kit.font(10)
            textFormat: Text.PlainText
        }
        IslandTextField {
            id: field
            objectName: "threshold_" + root.symbol + (root.above ? "_above" : "_below")
            width: 85
            placeholderText: "—"
            Accessible.name: root.title
            onTextEdited: root.invalid = false
            onAccepted: root.commit()
            onActiveFocusChanged: if (!activeFocus) root.commit()
        }
    }
    Text {
        visible: root.invalid
        text: Kit.tr("Enter a positive price")
        color: "red"
        font: Kit.font(10)
        textFormat: Text.PlainText
    }
}
