#pragma once

#include "standins/backend/Call.h"

namespace zorvik::standin {

struct Context;
class Users;

/// Identity documents. Nobody reviews them here: they are pending for a while and then verified,
/// and their pictures are not kept.
class Documents {
public:
    Documents(Context& context, Users& users) : context_(context), users_(users) {}
    Routes routes();

    /// The document fields of the user record.
    QJsonObject record(const QString& mobile);

private:
    HttpResponse submit(const Call& call);

    Context& context_;
    Users& users_;
};

} // namespace zorvik::standin
