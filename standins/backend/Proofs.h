#pragma once

#include <QHash>
#include <QString>

namespace zorvik::standin {

struct Context;
class SmsInbox;

/// The three ways a user proves who they are: a code sent by SMS, a password, and the verification
/// id that either of them earns. Only hashes are stored. A password opens nothing until whoever set it
/// has shown, with a code sent to the number, that the number is theirs.
class Proofs {
public:
    static constexpr int maxTries = 5;
    static constexpr int codeSeconds = 300;

    struct Password {
        QByteArray hash;
        bool proved = false;
    };

    Proofs(Context& context, SmsInbox& inbox) : context_(context), inbox_(inbox) {}

    /// A new code replaces the one before it.
    void sendCode(const QString& mobile);
    /// A right code is used up.
    bool checkCode(const QString& mobile, const QString& code);

    /// Slow; safe on any thread. Empty when memory ran out.
    static QByteArray hashOf(const QString& password);
    static bool matches(const QByteArray& hash, const QString& password);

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
};

} // namespace zorvik::standin
