#pragma once

#include <QObject>

namespace zorvik {

class Device;
class StaticValues;

/// The three ways to send a friend the user's referral code.
class ReferralShare : public QObject {
public:
    ReferralShare(StaticValues& values, Device& device, QString downloadLink);

    void OnReferAFriendBySMS();
    void OnReferAFriendByWhatsapp();
    /// Opens the chooser for one app. Further presses are ignored until the user has come back.
    void ShareText();

private:
    QString defaultText() const;
    /// The backend's wording when it has one. From now on the user name is the referral code.
    QString invitation(const QString& backendText);

    StaticValues& values_;
    Device& device_;
    QString downloadLink_;
    bool isProcessing = false;
};

} // namespace zorvik
