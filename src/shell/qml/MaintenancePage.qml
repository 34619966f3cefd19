import QtQuick
import Zorvik.Shell
import Zorvik.Ui

SheetPage {
    id: root

    required property AppManager hub

    title: "Under maintenance"
    iconName: "tools"

    Paragraph { text: "The tables are closed while we work on Zorvik. Please come back a little later."; muted: true }
    WideButton { control: root.hub.contactLink; kind: "secondary"; iconName: "mail"; text: "Write to us" }
}
