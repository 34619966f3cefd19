#pragma once

#include "standins/backend/Call.h"

namespace zorvik::standin {

struct Context;

/// The deposit offers and their pictures.
class Offers {
public:
    explicit Offers(Context& context) : context_(context) {}
    Routes routes();

    /// The bonus that a coupon adds to a deposit, in percent: that of the first offer whose code holds it,
    /// else 0.
    static int percentOf(const QString& coupon);

private:
    HttpResponse list(const Call& call);

    Context& context_;
};

} // namespace zorvik::standin
