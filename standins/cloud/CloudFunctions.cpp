#include "standins/cloud/CloudFunctions.h"

#include "platform/cloud/CloudResult.h"
#include "standins/cloud/CloudFiles.h"
#include "standins/cloud/LiveTree.h"
#include "standins/common/Database.h"

#include <QFileInfo>

namespace zorvik::standin {

namespace {

constexpr qsizetype maxPushText = 240;

} // namespace

QString requiredText(const QJsonObject& object, const char* name) {
    if (!object[name].isString())
        throw CloudRefusal{cloudError::malformed};
    return object[name].toString();
}

QJsonValue CloudFunctions::call(const QString& user, const QString& function, const QJsonObject& arguments) {
    const auto text = [&](const char* name) { return requiredText(arguments, name); };
    if (function == "GetServerTimeStamp")
        return tree_.now();
    if (function == "SendFCM") {
        if (!tree_.mayNotify(user, text("_userId")))
            throw CloudRefusal{cloudError::denied};
        countPush(user);
        const QString title = text("_title").left(maxPushText), body = text("_body").left(maxPushText);
        deliver_(text("_userId"), {{"event", "push"}, {"from", user}, {"title", title}, {"body", body}});
    } else if (function == "SharePostWithFriends") {
        if (text("_userId") != user)
            throw CloudRefusal{cloudError::denied};
        requireAuthor(user, text("_postId"));
        tree_.sharePost(text("_postId"), user);
    } else if (function == "UploadAndCompressVideo") {
        text("bucketUrl"); // required, although there is only one bucket
        compressVideo(user, text("uploadPath"), text("databasePath"));
    } else {
        throw CloudRefusal{cloudError::notFound};
    }
    return {};
}

void CloudFunctions::countPush(const QString& user) {
    constexpr qint64 minute = 60'000;
    std::deque<qint64>& sent = pushes_[user];
    const qint64 now = tree_.now();
    while (!sent.empty() && sent.front() <= now - minute)
        sent.pop_front();
    if (sent.size() >= size_t(pushesPerMinute))
        throw CloudRefusal{cloudError::busy};
    sent.push_back(now);
}

void CloudFunctions::requireAuthor(const QString& user, const QString& post) {
    if (!CloudRef::isKey(post) || tree_.read({"AllPosts", post, "OwnerID"}) != user)
        throw CloudRefusal{cloudError::denied};
}

void CloudFunctions::compressVideo(const QString& user, const QString& upload, const QString& target) {
    const CloudRef address = CloudRef::fromPath(target);
    const QString output = "Feeds/Video/" + QFileInfo(upload).baseName() + "_output.mp4";
    const auto source = files_.find(upload);
    if (!fits(address, "AllPosts/*/VideoURL") || !upload.startsWith("Feeds/Video/") || !source ||
        source->owner != user)
        throw CloudRefusal{cloudError::denied};
    requireAuthor(user, address.parent().key());

    compressor_.compress(files_.onDisk(source->token), [=, this](const QByteArray& video) {
        try {
            const auto old = files_.find(output);
            if (video.isEmpty() || (old && old->owner != user))
                throw CloudRefusal{cloudError::malformed};
            requireAuthor(user, address.parent().key()); // the post may be gone by now
            tree_.write({{address, files_.put(user, output, video)}});
        } catch (const CloudRefusal& refusal) {
            qInfo("A video stays uncompressed: %s", qPrintable(refusal.error));
        } catch (const DatabaseError& error) {
            qWarning("A compressed video is lost: %s", error.what());
        }
    });
}

} // namespace zorvik::standin
