import QtQuick
import Zorvik.Ui

// Always plain text. Give it a control or a text; it elides when it has a width and doesn't wrap.
Text {
    property LabelControl control
    property int size: Theme.body
    property bool strong: false
    property bool muted: false
    property bool wrap: false

    objectName: control ? control.objectName : ""
    visible: !control || control.active
    text: control ? control.text : ""
    textFormat: Text.PlainText
    color: muted ? Theme.textMuted : Theme.text
    font.family: Theme.font
    font.pixelSize: size
    font.weight: strong ? Font.DemiBold : Font.Normal
    font.hintingPreference: Font.PreferNoHinting
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
