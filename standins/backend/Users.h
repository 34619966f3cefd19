#pragma once

#include "standins/backend/Money.h"

#include <QJsonObject>

namespace zorvik::standin {

struct Context;
class Ledger;

struct User {
    QString mobile;
    QString name;        // empty until claimed; doubles as the referral code
    QJsonObject profile; // free-form details, under the keys of the user record
    bool blocked = false;
};

/// The accounts, their names and who referred whom.
class Users {
public:
    static constexpr Paise welcomeBonus = rupees(250);
    static constexpr Paise referralBonus = rupees(50);
    static constexpr int referralDays = 30;

    Users(Context& context, Ledger& ledger) : context_(context), ledger_(ledger) {}

    static bool isMobileNumber(const QString& text);
    static bool isUserName(const QString& text);

    std::optional<User> find(const QString& mobile);
    std::optional<User> named(const QString& name);
    /// Also opens the wallet.
    void create(const QString& mobile, const QString& name = {}, const QJsonObject& profile = {});
    /// Gives a nameless user a free name, and the welcome bonus with it.
    void claimName(const QString& mobile, const QString& name);
    void updateProfile(const QString& mobile, const QJsonObject& changes);
    void setBlocked(const QString& mobile, bool blocked);

    /// False for an unknown code, the user's own, or a user who has been referred already.
    bool setReferrer(const QString& mobile, const QString& code);
    /// Pays whoever referred this user, once, if the user joined recently enough.
    void rewardReferrer(const QString& mobile);

private:
    Context& context_;
    Ledger& ledger_;
};

} // namespace zorvik::standin
