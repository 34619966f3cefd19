import QtQuick
import Zorvik.Ui

// The count of a badge's label, kept short.
ZBadge {
    text: Number(control.text) > 99 ? "99+" : control.text
}
