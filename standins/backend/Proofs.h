#pragma once

#include <QHash>
#include <QString>

namespace zorvik::standin {

struct Context;
class SmsInbox;

/// The three ways a user proves who they are: a code sent by SMS, a password, and the verification
/// id that either of them earns. Only hashes are stored.
class Proofs {
public:
    enum class Verdict { Right, Wrong, Locked };

    static constexpr int maxTries = 5;
    static constexpr int codeSeconds = 300;
    static constexpr int lockSeconds = 900;

    Proofs(Context& context, SmsInbox& inbox) : context_(context), inbox_(inbox) {}

    /// A new code replaces the one before it.
    void sendCode(const QString& mobile);
    /// A right code is used up.
    bool checkCode(const QString& mobile, const QString& code);

    void setPassword(const QString& mobile, const QString& password);
    /// No password is right for an account that has none.
    Verdict checkPassword(const QString& mobile, const QString& password);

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
