#pragma once

#include "standins/cloud/VideoCompressor.h"

#include <QJsonObject>

namespace zorvik::standin {

class CloudFiles;
class LiveTree;

// The callable functions. Refusals throw CloudRefusal.
class CloudFunctions {
public:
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

    LiveTree& tree_;
    CloudFiles& files_;
    Deliver deliver_;
    VideoCompressor compressor_;
};

// The text under `name`; anything else is a malformed request.
QString requiredText(const QJsonObject& object, const char* name);

} // namespace zorvik::standin
