#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

/// Which of My Account's seven tabs is marked and which of its twelve sub-panels is shown.
class AccountPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<zorvik::Panel*> AccountSelectedIcons MEMBER AccountSelectedIcons CONSTANT)
    Q_PROPERTY(QList<zorvik::Button*> AccountNonSelectedIcons MEMBER AccountNonSelectedIcons CONSTANT)
    ZORVIK_CONTROL(Panel, Panel_MyAccount, Shown::No)
    ZORVIK_CONTROL(Panel, SubPanel_PersonalDetails, Shown::No)
    ZORVIK_CONTROL(Panel, SubPanel_KycDocuments, Shown::No)
    ZORVIK_CONTROL(Panel, SubPanel_BankDetails, Shown::No)
    ZORVIK_CONTROL(Panel, SubPanel_ChangeAvatar, Shown::No)
    ZORVIK_CONTROL(Panel, SubPanel_PrivacyPolicy, Shown::No)
    ZORVIK_CONTROL(Panel, SubPanel_TermsConditions, Shown::No)
    ZORVIK_CONTROL(Panel, SubPanel_AccountOverview, Shown::No)
public:
    enum Tab { Personal, Kyc, Bank, Avatar, Privacy, Terms, Overview };

    explicit AccountPages(QObject* owner);

    /// The tabs' markers and buttons, in the order of `Tab`.
    QList<Panel*> AccountSelectedIcons;
    QList<Button*> AccountNonSelectedIcons;

    /// A further sub-panel that has no tab of its own.
    Panel& addSubPanel(const QString& name);
    void showTab(Tab tab);
    /// Leaves the markers as they are.
    void showOnly(const Panel& subPanel);

signals:
    void tabShown(zorvik::AccountPages::Tab tab);

private:
    QList<Panel*> subPanels_; // the tabs' own come first
};

} // namespace zorvik
