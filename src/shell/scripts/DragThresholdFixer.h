#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace zorvik {

/// Makes the distance at which a press becomes a drag follow the scale of the stage.
class DragThresholdFixer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor)
public:
    static constexpr double pixelDragThreshold = 5;

    double scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(double factor);

private:
    double scaleFactor_ = 1;
};

} // namespace zorvik
