#pragma once

#include "standins/backend/Call.h"

namespace zorvik::standin {

struct Context;
class Ledger;

/// The read side of the wallet: the balances and the four paged histories, newest row first.
class Statements {
public:
    Statements(Context& context, Ledger& ledger) : context_(context), ledger_(ledger) {}
    Routes routes();

private:
    HttpResponse wallet(const Call& call);
    HttpResponse deposits(const Call& call);
    HttpResponse withdrawals(const Call& call);
    HttpResponse bonuses(const Call& call);
    HttpResponse referrals(const Call& call);

    Context& context_;
    Ledger& ledger_;
};

} // namespace zorvik::standin
