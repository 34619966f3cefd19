#pragma once

#include "standins/backend/Call.h"

namespace zorvik::standin {

struct Context;
class Ledger;
class Users;

/// The test payment gateway: a page with Pay, Cancel and Fail that moves no real money. The first
/// button pressed settles a payment for good.
class Gateway {
public:
    Gateway(Context& context, Users& users, Ledger& ledger)
        : context_(context), users_(users), ledger_(ledger) {}
    Routes routes();

private:
    struct Payment {
        QString txn;
        QString mobile;
        Paise amount;
        QString coupon;
        QString state;

        Paise bonus() const;
    };

    HttpResponse start(const Call& call);
    HttpResponse checkout(const Call& call);
    HttpResponse choose(const Call& call);
    HttpResponse result(const Call& call);
    HttpResponse status(const Call& call);

    Payment find(const QString& txn);
    void credit(const Payment& payment);
    HttpResponse redirectToResult(const Payment& payment) const;

    Context& context_;
    Users& users_;
    Ledger& ledger_;
};

} // namespace zorvik::standin
