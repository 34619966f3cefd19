#include "platform/device/desktop/Notices.h"

namespace zorvik {
namespace {
constexpr qsizetype mostToasts = 3;
constexpr double toastSeconds = 3;
constexpr double notificationSeconds = 4;
} // namespace

void Notices::toast(const QString& text) {
    removeToast(text);
    if (toasts().size() == mostToasts)
        removeToast(QString(toasts().first()));
    toasts = toasts() + QStringList{text};
    toastExpiries_[text] = after(toastSeconds, [this, text] { removeToast(text); });
}

void Notices::removeToast(const QString& text) {
    if (auto expiry = toastExpiries_.extract(text))
        expiry.mapped().cancel();
    QStringList remaining = toasts;
    remaining.removeAll(text);
    toasts = remaining;
}

void Notices::notify(const QString& title, const QString& text) {
    notificationTitle.text = title;
    notificationText.text = text;
    notification.active = true;
    notificationExpiry_.cancel();
    notificationExpiry_ = after(notificationSeconds, [this] { notification.active = false; });
}

} // namespace zorvik
