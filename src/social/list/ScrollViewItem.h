#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"
#include "social/model/Epoch.h"

#include <QtQml/qqmlregistration.h>

namespace zorvik {

/// One pooled row of a list. Derive from it, and let go of the record's listeners and pictures in `clear`.
class ScrollViewItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list")
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(qreal top READ top NOTIFY topChanged)

public:
    using Component::Component;

    bool active() const { return active_; }
    qreal top() const { return top_; }
    qreal GetScrollViewHeight() const { return height_; }

    /// The view reports the height that the row's content needs.
    Q_INVOKABLE void setHeight(qreal height);

    /// Like `guard`, and also drops the answer once the row is hidden or given to another record.
    template <class Callback>
    auto forThisRecord(Callback callback) {
        return record_.wrap(std::move(callback));
    }

signals:
    void activeChanged();
    void topChanged();
    void resized(qreal oldHeight);

protected:
    /// Runs when a shown row is hidden or about to be refilled; its timed work has been stopped by then.
    virtual void clear() {}

private:
    friend class ScrollViewController;
    void release(bool active);
    void setTop(qreal top);

    bool active_ = false;
    qreal top_ = 0;
    qreal height_ = 0;
    Epoch record_;
};

} // namespace zorvik
