/*
 * Keeps one link to the inbox, sends it the current number as JSON and emits the texts that come
 * back. Every opening sends the number again, so listening survives a dropped link, and every
 * closing books the next dial.
 */
#include "platform/device/desktop/SmsInbox.h"

#include "platform/engine/Json.h"

namespace zorvik {
namespace {

constexpr double redialSeconds = 2;

struct Listen {
    ZORVIK_FIELDS((QString, listen))
};

struct Sms {
    ZORVIK_FIELDS((QString, from), (QString, to), (QString, text))
};

} // namespace

SmsInbox::SmsInbox(Scheduler& scheduler, Dialer& dialer, QString address)
    : Component(scheduler), dialer_(dialer), address_(std::move(address)) {
    dial();
}

void SmsInbox::listen(const QString& number) {
    number_ = number;
    if (!number.isEmpty())
        sendNumber();
}

void SmsInbox::dial() {
    link_ = dialer_.dial(address_);
    connect(link_.get(), &Link::received, this, &SmsInbox::read);
    connect(link_.get(), &Link::opened, this, [this] {
        sendNumber();
        emit connectedChanged(true);
    });
    connect(link_.get(), &Link::closed, this, [this] {
        // Delayed, as dial() replaces link_ and so destroys the link whose signal is being handled
        // here.
        after(redialSeconds, [this] { dial(); });
        emit connectedChanged(false);
    });
}

// Also the link's hello, with no number yet: the inbox closes a link that says nothing.
void SmsInbox::sendNumber() {
    link_->send(json::write(Listen{number_}));
}

void SmsInbox::read(const QByteArray& message) {
    // A text to a number given up earlier may still arrive; the comparison with number_ drops it.
    if (const auto sms = json::read<Sms>(message); sms && sms->to == number_ && !sms->text.isEmpty())
        emit received(sms->from, sms->text);
}

} // namespace zorvik
