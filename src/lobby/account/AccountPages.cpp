/*
 * Keeps My Account's markers and sub-panels in step, using a tab's number as the index into both
 * lists.
 */
#include "lobby/account/AccountPages.h"

namespace zorvik {

// The first seven sub-panels and the names below follow the order of Tab; changing one order alone
// would mark one tab and show another.
AccountPages::AccountPages(QObject* owner)
    : QObject(owner), subPanels_{&SubPanel_PersonalDetails, &SubPanel_KycDocuments,
                                 &SubPanel_BankDetails,     &SubPanel_ChangeAvatar,
                                 &SubPanel_PrivacyPolicy,   &SubPanel_TermsConditions,
                                 &SubPanel_AccountOverview} {
    for (const QString tab : {"Personal", "Kyc", "Bank", "Avatar", "Privacy", "Terms", "Overview"}) {
        AccountSelectedIcons << new Panel(this, tab + "TabMarker", Shown::No);
        AccountNonSelectedIcons << new Button(this, tab + "Tab");
    }
}

Panel& AccountPages::addSubPanel(const QString& name) {
    return *subPanels_.emplace_back(new Panel(this, name, Shown::No));
}

void AccountPages::showTab(Tab tab) {
    for (int i = 0; i < AccountSelectedIcons.size(); ++i)
        AccountSelectedIcons[i]->SetActive(i == tab);
    // The signal follows the switch, so its listeners find the marker and the sub-panel already
    // changed.
    showOnly(*subPanels_[tab]);
    emit tabShown(tab);
}

void AccountPages::showOnly(const Panel& subPanel) {
    for (Panel* each : subPanels_)
        each->SetActive(each == &subPanel);
    Panel_MyAccount.SetActive(true);
}

} // namespace zorvik
