import QtQuick
import Zorvik.Wallet
import Zorvik.Ui

ZPage {
    id: root

    required property AddCashPage page

    title: "Wallet"
    back: page.AddCashBack
    actions: [
        ZTab { control: root.page.AddCashTab; iconName: "plus"; selected: root.page.markedTab === 0 },
        ZTab { control: root.page.BalanceTab; iconName: "wallet"; selected: root.page.markedTab === 1 },
        ZTab { control: root.page.MiniStatementTab; iconName: "history"; selected: root.page.markedTab === 2 }
    ]

    ZLazy { control: root.page.AddCashBg_0; sourceComponent: BalanceBody { page: root.page } }
    ZLazy { control: root.page.AddCashBg_1; sourceComponent: DepositBody { page: root.page } }
    ZLazy { control: root.page.AddCashBg_2; sourceComponent: DepositHelpBody { page: root.page } }
    ZLazy {
        control: root.page.MiniStatement
        sourceComponent: MoneyTable {
            list: root.page.HistoryListLoader
            columns: ["Date", "Amount (₹)", "Status"]
        }
    }
}
