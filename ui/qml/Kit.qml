pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// The kit's two helpers every view calls: the text style's font and the
// translation of an English key. Reading the style here makes bindings follow it.
QtObject {
    function font(size: real, weight: int, design: int): font {
        void Typography.style
        void Typography.scale
        return Typography.font(size, weight === undefined ? Font.Normal : weight, design === undefined ? 0 : design)
    }
    function tr(key: string): string {
        void UiText.revision
        return UiText.translate(key)
    }
    function scaled(size: real): real {
        void Typography.scale
        return Typography.scaled(size)
    }
}
