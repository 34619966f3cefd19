#pragma once

#include "standins/backend/EventWindow.h"

#include <QHash>
#include <QString>

#include <optional>

namespace zorvik::standin {

struct Context;
class SmsInbox;

/// The three ways a user proves who they are: a code sent by SMS, a password, and the verification
/// id that either of them earns. Only hashes are stored. A password opens nothing until whoever set it
/// has shown, with a code sent to the number, that the number is theirs.
///
/// Codes are paced so that guessing one takes years from any number of addresses: a number is sent a new
/// code at most every 30 s and five times an hour (a code that signed someone in does not count), and it
/// takes at most ten wrong codes an hour, whichever codes they were for. One caller, too, gets only so many
/// wrong codes an hour, whichever numbers they were for.
class Proofs {
public:
    static constexpr int maxTries = 5;
    static constexpr int codeSeconds = 300;
    static constexpr EventWindow::Limits codesPerNumber{.most = 5, .window = 3600, .spacing = 30};
    static constexpr EventWindow::Limits missesPerNumber{.most = 10, .window = 3600};
    static constexpr EventWindow::Limits missesPerCaller{.most = 30, .window = 3600};

    enum class Check { Right, Wrong, TooSoon };

    struct Password {
        QByteArray hash;
        bool proved = false;
    };

    Proofs(Context& context, SmsInbox& inbox)
        : context_(context), inbox_(inbox), sent_(context, codesPerNumber),
          missesByNumber_(context, missesPerNumber), missesByCaller_(context, missesPerCaller) {}

    /// Seconds until the number may be sent a new code and have it checked; 0 for now.
    qint64 codeWait(const QString& mobile) const;
    /// Sends a new code, which replaces the one before it, unless `codeWait` says to wait. Whether it did.
    bool sendCode(const QString& mobile);
    /// A right code is used up. A check that comes too soon after the misses of the caller or of the number
    /// is not made and costs no try.
    Check checkCode(const QString& caller, const QString& mobile, const QString& code);
    /// Seconds until a code may be checked for this caller and number.
    qint64 checkWait(const QString& caller, const QString& mobile) const;

    /// Replaces the password the number had, proved or not.
    void setUnproved(const QString& mobile, const QByteArray& hash);
    std::optional<Password> password(const QString& mobile);
    void prove(const QString& mobile);
    /// What the owner's sign-in by phone does to a password set by someone who never proved the number.
    void dropUnproved(const QString& mobile);

    /// Earlier ids stay valid, so that a user can be signed in on several devices.
    QString issueId(const QString& mobile);
    bool checkId(const QString& mobile, const QString& id);

private:
    struct Code {
        QString digits;
        qint64 expires = 0;
        int triesLeft = 0;
    };

    Context& context_;
    SmsInbox& inbox_;
    QHash<QString, Code> codes_;
    EventWindow sent_;
    EventWindow missesByNumber_;
    EventWindow missesByCaller_;
};

} // namespace zorvik::standin
