#pragma once

#include "platform/engine/Format.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zorvik {

/// The number formats, for QML.
class Formats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QString f2(double value) const { return zorvik::f2(value); }
    Q_INVOKABLE QString rupees(double value) const { return zorvik::rupees(value); }
    Q_INVOKABLE QString grouped(double value, int decimals = 0) const {
        return zorvik::grouped(value, decimals);
    }
};

} // namespace zorvik
