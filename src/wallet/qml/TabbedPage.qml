import QtQuick
import Zorvik.Wallet
import Zorvik.Ui

// Draws a TabbedPanel: an overview, and a statement that is a money table.
ZPage {
    id: root

    required property TabbedPanel tabs
    required property MoneyList statement
    required property var columns
    property alias overview: overviewBody.sourceComponent
    property string overviewTitle
    property string overviewIcon
    property string statementTitle

    back: tabs.PanelBack
    actions: [
        ZTab {
            control: root.tabs.OverviewTab
            text: root.overviewTitle
            iconName: root.overviewIcon
            selected: root.tabs.Overview.active
        },
        ZTab {
            control: root.tabs.StatementTab
            text: root.statementTitle
            iconName: "history"
            selected: root.tabs.Statement.active
        }
    ]

    ZLazy { id: overviewBody; control: root.tabs.Overview }
    ZLazy {
        control: root.tabs.Statement
        sourceComponent: MoneyTable { list: root.statement
        columns: root.columns }
    }
}
