#pragma once

#include "standins/cloud/VideoCompressor.h"

#include <QJsonObject>

#include <deque>
#include <map>

namespace zorvik::standin {

class CloudFiles;
class LiveTree;

// The callable functions. Refusals throw CloudRefusal.
class CloudFunctions {
public:
    /// Push messages that one user may send in a minute.
    static constexpr int pushesPerMinute = 30;

    // Hands a push message to every device on which `user` is signed in.
    using Deliver = std::function<void(const QString& user, const QJsonObject& message)>;

    CloudFunctions(LiveTree& tree, CloudFiles& files, Deliver deliver)
        : tree_(tree), files_(files), deliver_(std::move(deliver)) {}

    QJsonValue call(const QString& user, const QString& function, const QJsonObject& arguments);
    // Compression takes real time, also where the clock is simulated.
    bool compressing() const { return compressor_.busy(); }

private:
    void compressVideo(const QString& user, const QString& upload, const QString& target);
    void requireAuthor(const QString& user, const QString& post);
    void countPush(const QString& user);

    LiveTree& tree_;
    CloudFiles& files_;
    Deliver deliver_;
    VideoCompressor compressor_;
    std::map<QString, std::deque<qint64>> pushes_; // each sender's of the last minute, by the tree's clock
};

// The text under `name`; anything else is a malformed request.
QString requiredText(const QJsonObject& object, const char* name);

} // namespace zorvik::standin
