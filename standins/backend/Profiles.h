#pragma once

#include "standins/backend/Call.h"

namespace zorvik::standin {

struct Context;
class Documents;
class Payouts;
struct User;
class Users;

/// The user record, and the requests that edit it: details, avatar, name, referrer and distributor.
class Profiles {
public:
    Profiles(Context& context, Users& users, Documents& documents, Payouts& payouts)
        : context_(context), users_(users), documents_(documents), payouts_(payouts) {}
    Routes routes();

    /// The personal details in a request's user record.
    static QJsonObject detailsOf(const Call& call);
    void setAvatar(const QString& mobile, const QByteArray& jpeg);
    /// The record of a known user. It holds no secret.
    QJsonObject record(const QString& mobile);

private:
    HttpResponse update(const Call& call);
    HttpResponse avatar(const Call& call);
    HttpResponse claimName(const Call& call);
    HttpResponse checkName(const Call& call);
    HttpResponse checkReferralCode(const Call& call);
    HttpResponse setReferrer(const Call& call);
    HttpResponse setDistributor(const Call& call);

    Context& context_;
    Users& users_;
    Documents& documents_;
    Payouts& payouts_;
};

} // namespace zorvik::standin
