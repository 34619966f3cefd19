#pragma once

#include "platform/cloud/CloudRef.h"
#include "platform/cloud/CloudResult.h"
#include "platform/engine/Component.h"

#include <QPointer>

#include <map>
#include <memory>

namespace zorvik {

class CloudClient;
class CloudConnection;
class Dialer;
class PushKeys;
class Random;

struct CloudUser {
    QString UserId;
    QString Email;
    bool IsEmailVerified = false;
};

struct CloudMessage {
    QString From; // the sender's user id
    QString Title;
    QString Body;
};

// Keeps a listener registered; destroying it or assigning another ends it, and no event follows.
class [[nodiscard]] CloudListener {
public:
    CloudListener() = default;
    CloudListener(CloudClient* client, int id);
    CloudListener(CloudListener&& other) noexcept;
    CloudListener& operator=(CloudListener&& other) noexcept;
    ~CloudListener();

    bool active() const { return id_ != 0; }

private:
    QPointer<CloudClient> client_;
    int id_ = 0;
};

// The hosted application backend: sign-in, a live JSON tree, files, functions and push messages.
// Callbacks are optional, run exactly once and never inside the call; wrap them in guard(). Operations
// reach the service in the order of the calls. One made while the line is down waits a few seconds for
// it; one under way when it drops fails. The sign-in and the listeners come back by themselves.
class CloudClient : public Component {
    Q_OBJECT
public:
    CloudClient(Scheduler& scheduler, Random& random, Dialer& dialer, QString address);
    ~CloudClient() override;

    // The start-up check. It is local, so the game starts while the service is down. text() is the status.
    void checkDependencies(CloudCallback done);
    // This device's push token, as text().
    void requestToken(CloudCallback done);
    // Another instance with a sign-in of its own.
    std::unique_ptr<CloudClient> createSecondary();

    // After a success currentUser() is set and text() is the user's id.
    void signIn(const QString& userId, const QString& verificationId, CloudCallback done = {});
    void signInWithEmail(const QString& email, const QString& password, CloudCallback done = {});
    void createUser(const QString& email, const QString& password, CloudCallback done = {});
    void sendVerificationEmail(CloudCallback done = {});
    void requestIdToken(CloudCallback done);
    // Also ends every listener, and a sign-in under way (with cloudError::cancelled).
    void signOut();
    const std::optional<CloudUser>& currentUser() const { return user_; }
    QString userId() const { return user_ ? user_->UserId : QString(); }

    void get(const CloudRef& ref, CloudCallback done);
    // Reads all at once and answers in the order given.
    void getAll(const QList<CloudRef>& refs, std::function<void(const QList<CloudResult>&)> done);
    void set(const CloudRef& ref, const QJsonValue& value, CloudCallback done = {});
    void remove(const CloudRef& ref, CloudCallback done = {});
    // All of the changes happen, or none.
    void update(const CloudChanges& changes, CloudCallback done = {});
    // Adds a child under a key made by the service, so key order is the order of arrival for everybody.
    void push(const CloudRef& list, const QJsonValue& value, CloudCallback done = {});
    // A time-ordered key, for a record that has to contain its own key.
    QString newKey();
    // Writes edit(current value), again from a fresh read if somebody else got in between. Returning
    // nothing gives up with cloudError::aborted. The result holds the value written.
    using Edit = std::function<std::optional<QJsonValue>(const QJsonValue& current)>;
    void transact(const CloudRef& ref, Edit edit, CloudCallback done = {});

    // The current value, then every change. An event with an error (such as lost access) is the last.
    CloudListener onValue(const CloudRef& ref, CloudCallback event);
    // The children that the query chooses now, then every child added within its key range (a limit counts
    // for the first batch only), each once, including those added while the line was down. To continue a
    // page without a gap, listen to list.startAt(newest key of the page); that key itself comes first.
    CloudListener onChildAdded(const CloudRef& ref, CloudCallback event);

    // Files have paths such as "Feeds/Image/name.jpg". Both give the download address as text().
    void putFile(const QString& path, const QByteArray& bytes, CloudCallback done = {});
    void getFileUrl(const QString& path, CloudCallback done);
    void getFile(const QString& path, qint64 maxBytes,
                 std::function<void(const CloudResult&, const QByteArray& bytes)> done);
    QString bucket() const;

    // Calls a cloud function; `value` is its result.
    void call(const QString& function, const QJsonObject& arguments, CloudCallback done = {});

signals:
    void tokenReceived(const QString& token);
    void messageReceived(const zorvik::CloudMessage& message);
    // Somebody signed in or out, and the id token changed with that.
    void userChanged();

private:
    friend class CloudListener;
    struct Subscription;

    void request(const QString& operation, QJsonObject body, CloudCallback done);
    void fail(const QString& error, CloudCallback done);
    void authenticate(const QString& operation, const QJsonObject& credentials, CloudCallback done);
    void attempt(const CloudRef& ref, Edit edit, CloudCallback done, int triesLeft);
    void upload(const QString& path, const QByteArray& bytes, qsizetype offset, CloudCallback done);
    CloudListener listen(const CloudRef& ref, bool children, CloudCallback event);
    void subscribe(int id);
    void unlisten(int id);
    void greet();
    void setUser(const QJsonValue& session);
    void receive(const QJsonObject& event);

    Random& random_;
    Dialer& dialer_;
    QString address_;
    std::unique_ptr<CloudConnection> connection_;
    std::unique_ptr<PushKeys> keys_;
    std::optional<CloudUser> user_;
    QString idToken_;
    QString pushToken_;
    qint64 clockOffset_ = 0;
    int signOuts_ = 0;
    int lastListener_ = 0;
    std::map<int, std::shared_ptr<Subscription>> subscriptions_;
};

} // namespace zorvik
