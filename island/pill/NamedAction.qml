import QtQuick

// A named action for assistive technology, which Qt Quick cannot attach to
// an item itself: an unseen button of that name beside the item that
// performs it when pressed.
Item {
    id: action
    property string name
    signal performed()
    width: 1
    height: 1
    Accessible.role: Accessible.Button
    Accessible.name: action.name
    Accessible.onPressAction: action.performed()
}
