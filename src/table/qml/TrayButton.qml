import QtQuick
import Zorvik.Ui

ZButton {
    width: 150
    height: 62
    radius: Theme.radiusLarge
    size: Theme.title - 2
}
