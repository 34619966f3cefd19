/*
 * Turns a button into a link: the address is worked out once, at construction, and each click
 * hands it to the device.
 */
#include "shell/scripts/HyperText.h"

#include "platform/device/Device.h"
#include "platform/net/Address.h"

namespace zorvik {

HyperText::HyperText(QObject* owner, const QString& name, Device& device, HyperTextMode mode,
                     const QString& hyperlinkString)
    : Button(owner, name, hyperlinkString) {
    const QString address = mode == HyperTextMode::Email ? feedbackMail(hyperlinkString) : hyperlinkString;
    // The address is copied into the handler, but the device is held by reference and must outlive
    // the button's clicks.
    onClick([&device, address] { device.openAddress(address); });
}

QString HyperText::MyEscapeURL(const QString& text) {
    return percentEncoded(text);
}

QString HyperText::feedbackMail(const QString& email) {
    // Spaces and line breaks can't stand in a mailto address as they are, so subject and body are
    // encoded.
    return "mailto:" + email + "?subject=" + MyEscapeURL("Elmbrook Feedback ") +
           "&body=" + MyEscapeURL("Please\r\nprovide your feedback here...");
}

} // namespace zorvik
