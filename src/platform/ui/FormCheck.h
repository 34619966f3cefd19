#pragma once

#include <QString>
#include <initializer_list>

namespace zorvik {

struct FormCheck {
    bool failed;
    QString complaint;
};

/// The complaint of the first check that failed; empty when all passed.
inline QString firstComplaint(std::initializer_list<FormCheck> checks) {
    for (const FormCheck& check : checks)
        if (check.failed)
            return check.complaint;
    return {};
}

} // namespace zorvik
