#pragma once

#include <QString>

namespace zorvik {

/// Which entries of a key-ordered list a page asks for.
struct PageQuery {
    int startIndex = 0;
    int endIndex = 0;
    bool forward = false;
    QString indexKey; ///< The anchor, itself included in the read; empty for the first page.

    /// How many entries the read takes.
    int limit() const { return indexKey.isEmpty() ? endIndex : endIndex - startIndex + 1; }
};

} // namespace zorvik
