import QtQuick

// Takes the back key (Escape) while it is visible. The one drawn topmost gets it; with none, the key goes to
// Device::backPressed.
Item {
    readonly property bool takesBackKey: true

    signal triggered()
}
