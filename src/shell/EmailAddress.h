#pragma once

#include <QString>

namespace zorvik {

/// The e-mail test of every form. Its time is linear in the text, whatever the text is.
bool validateEmail(const QString& email);

} // namespace zorvik
