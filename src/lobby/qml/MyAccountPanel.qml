import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

// My Account: the tabs on the left and one sub-panel on the right. The wallet supplies `bankTab`.
ZPage {
    id: root

    required property MyAccount account
    required property MoneyBar money
    property Component bankTab
    readonly property AccountPages pages: account.pages

    title: "My Account"
    back: account.CloseMyAccount

    ZCard {
        id: tabs
        width: 204
        height: parent.height

        Column {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4

            Repeater {
                // `tab` indexes the markers and buttons.
                model: [
                    { tab: 6, icon: "home", text: "Overview" },
                    { tab: 0, icon: "user", text: "Personal details" },
                    { tab: 1, icon: "id-card", text: "KYC documents" },
                    { tab: 2, icon: "bank", text: "Bank details" },
                    { tab: 3, icon: "image", text: "Avatar" },
                    { tab: 4, icon: "shield", text: "Privacy policy" },
                    { tab: 5, icon: "document", text: "Terms" }
                ]

                ZTab {
                    id: tab
                    required property var modelData
                    width: parent.width
                    control: root.pages.AccountNonSelectedIcons[modelData.tab]
                    selected: root.pages.AccountSelectedIcons[modelData.tab].active
                    text: modelData.text
                    horizontalPadding: Theme.gap
                    contentItem: RowLayout {
                        spacing: 10
                        ZIcon { name: tab.modelData.icon; color: tab.ink; size: 20 }
                        ZLabel { Layout.fillWidth: true; text: tab.text; color: tab.ink; strong: true }
                    }
                }
            }
        }
    }

    ZCard {
        anchors.fill: parent
        anchors.leftMargin: tabs.width + Theme.gap

        Item {
            anchors.fill: parent
            anchors.margins: 16

            ZLazy {
                control: root.pages.SubPanel_AccountOverview
                sourceComponent: AccountOverviewPage { overview: root.account.overview; pages: root.pages; money: root.money }
            }
            ZLazy {
                control: root.pages.SubPanel_PersonalDetails
                sourceComponent: PersonalDetailsPage { form: root.account.personal }
            }
            ZLazy {
                control: root.pages.SubPanel_KycDocuments
                sourceComponent: KycPage { kyc: root.account.kyc }
            }
            Repeater {
                model: [root.account.kyc.pan, ...root.account.kyc.addressProofs]

                ZLazy {
                    id: slot
                    required property KycDocument modelData
                    control: modelData.subPanel
                    sourceComponent: KycDocumentPage { kyc: root.account.kyc; document: slot.modelData }
                }
            }
            ZLazy { control: root.pages.SubPanel_BankDetails; sourceComponent: root.bankTab }
            ZLazy {
                control: root.pages.SubPanel_ChangeAvatar
                sourceComponent: AvatarPage { avatar: root.account.avatar }
            }
            ZLazy {
                control: root.pages.SubPanel_PrivacyPolicy
                sourceComponent: AccountTextPage {
                    title: "Privacy policy"
                    sections: [
                        ["What the game service keeps",
                         "Your mobile number, user name and avatar, the details and documents that you enter here, "
                         + "and a record of your bets, deposits and withdrawals. Unless Zorvik was set up with "
                         + "another service, all of it stays on this computer."],
                        ["What other players see",
                         "Your name, avatar, user id (your mobile number), e-mail address, gender, referral code, "
                         + "experience, balance and chips reach the apps of the players at your table, and so do "
                         + "the cards of every hand. What you post or send in the social pages reaches the people "
                         + "you share it with."],
                        ["What this device keeps",
                         "Your settings, a copy of your name and balance, cached pictures and a log. Your sign-in "
                         + "is held in the system's protected storage, and logging out removes it. Codes, bank "
                         + "numbers and document numbers are never logged."]
                    ]
                }
            }
            ZLazy {
                control: root.pages.SubPanel_TermsConditions
                sourceComponent: AccountTextPage {
                    title: "Terms and conditions"
                    sections: [
                        ["Test money",
                         "With the services that come with Zorvik, every rupee is test money: nothing is charged "
                         + "and nothing is paid out. Please don't enter real bank details or documents."],
                        ["Fair play",
                         "Every deal is random. Computer players are marked as such and see no more of the cards "
                         + "than you would in their chair. If your turn runs out, your hand is packed."],
                        ["Your wallet",
                         "Deposits, winnings and bonus can all be played with; only winnings can be withdrawn. "
                         + "The chips of the free tables have no value."]
                    ]
                }
            }
        }
    }

    ZLazy {
        control: root.account.personal.ConfirmSave
        sourceComponent: ZDialog {
            title: "Lock your details?"
            iconName: "lock"
            dismiss: root.account.personal.ConfirmSaveNo

            ZLabel {
                Layout.fillWidth: true
                text: "Once saved, your personal details can't be changed here. Please check them before you save."
                wrap: true
                muted: true
            }
            RowLayout {
                spacing: Theme.gap

                ZButton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    control: root.account.personal.ConfirmSaveNo
                    kind: "secondary"
                }
                ZButton { Layout.fillWidth: true; Layout.preferredWidth: 1; control: root.account.personal.ConfirmSaveYes }
            }
        }
    }
}
