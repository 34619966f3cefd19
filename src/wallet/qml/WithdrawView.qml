import QtQuick
import Zorvik.Wallet

TabbedPage {
    id: root

    required property WithdrawPanel panel

    title: "Withdraw"
    tabs: panel.Panel_Withdraw
    overviewTitle: "New request"
    overviewIcon: "rupee"
    overview: WithdrawRequest { withdraw: root.panel }
    statementTitle: "My withdrawals"
    statement: panel.WithdrawListLoader
    columns: ["Date", "Amount (₹)", "Status"]
}
