pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// The kit's two helpers every view calls: the text style's font and the
// translation of an English key. Reading the style here makes bindings follow
// it; the functions carry no type annotations, so they stay interpreted: the
// compiled form drops the bare reads and with them the bindings' updates.
QtObject {
    function font(size, weight, design) {
        void Typography.style
        void Typography.scale
        return Typography.font(size, weight === undefined ? Font.Normal : weight, design === undefined ? 0 : design)
    }
    function tr(key) {
        void UiText.revision
        return UiText.translate(key)
    }
    function scaled(size) {
        void Typography.scale
        return Typography.scaled(size)
    }
}
