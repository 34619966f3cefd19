/*
 * Keeps the last SMS for each number and passes it to the linked apps that listen for that number.
 * A new SMS and an app that names its number both lead to `deliver`, so either may come first.
 */
#include "standins/backend/SmsInbox.h"

#include "platform/engine/Scheduler.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zorvik::standin {

void SmsInbox::accept(std::unique_ptr<Link> link) {
    // Iterators of a std::list stay valid while other devices come and go, so both handlers can
    // keep this one.
    const auto device = devices_.insert(devices_.end(), {std::move(link), {}});
    connect(device->link.get(), &Link::received, this, [this, device](const QByteArray& message) {
        device->number = QJsonDocument::fromJson(message)["listen"].toString();
        deliver(device->number);
    });
    connect(device->link.get(), &Link::closed, this, [this, device] {
        devices_.erase(device);
        emit deviceCountChanged();
    });
    emit deviceCountChanged();
}

void SmsInbox::send(const QString& number, const QString& text) {
    constexpr double holdSeconds = 300;
    last_[number] = {text, scheduler_.now() + holdSeconds};
    deliver(number);
}

void SmsInbox::deliver(const QString& number) {
    const auto sms = last_.find(number);
    if (sms == last_.end() || sms->heldUntil <= scheduler_.now())
        return;
    const QJsonObject message{{"from", "ZORVIK"}, {"to", number}, {"text", sms->text}};
    for (Device& device : devices_) {
        if (device.number != number)
            continue;
        device.link->send(QJsonDocument(message).toJson(QJsonDocument::Compact));
        // The loop goes on, so other devices with the number get it too; later listeners don't.
        sms->heldUntil = 0;
    }
}

} // namespace zorvik::standin
