#pragma once

#include <QFile>

namespace zorvik::test {

/// Whether this process has loaded a library whose file name contains `name`.
inline bool isLoaded(const QByteArray& name) {
    QFile maps("/proc/self/maps");
    return maps.open(QFile::ReadOnly) && maps.readAll().contains(name);
}

} // namespace zorvik::test
