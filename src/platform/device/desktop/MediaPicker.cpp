#include "platform/device/desktop/MediaPicker.h"

#include <QMimeDatabase>
#include <QStandardPaths>

namespace zorvik {
namespace {

const QStringList pictures{"*.png", "*.jpg", "*.jpeg", "*.webp", "*.gif", "*.bmp"};
const QStringList videos{"*.mp4", "*.mov", "*.m4v", "*.webm", "*.mkv", "*.avi", "*.3gp"};

QVariantMap describe(const QFileInfo& file) {
    const bool picture = file.isFile() && QDir::match(pictures, file.fileName());
    const char* kind = QDir::match(videos, file.fileName()) ? "video" : picture ? "image" : "document";
    return {{"name", file.fileName()},
            {"path", file.absoluteFilePath()},
            {"icon", file.isDir() ? "folder" : kind},
            {"preview", picture ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl()}};
}

} // namespace

MediaPicker::MediaPicker(QString captureFolder) : captureFolder_(std::move(captureFolder)) {
    const QString usual = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    folder_.setPath(QFileInfo(usual).isDir() ? usual : QDir::homePath());
    connect(&filePath, &Input::submitted, this, [this] { open(filePath.text); });
    parentFolder.onClick([this] { open(".."); });
    cancelPick.onClick([this] { finish({}); });
    chooseFileInstead.onClick([this] { browse(folder_.path()); });
}

void MediaPicker::pick(MediaSource source, const QString& heading, std::function<void(QString)> done) {
    using enum MediaSource;
    finish({});
    done_ = std::move(done);
    video = source == GalleryVideo || source == CameraVideo;
    patterns_ = source == File ? QStringList{"*"} : video ? videos : pictures;
    const char* usualHeading = source == File ? "Choose a file"
                               : video        ? "Choose a video"
                                              : "Choose a picture";
    title = heading.isEmpty() ? usualHeading : heading;
    if (source != CameraPicture && source != CameraVideo)
        return browse(folder_.path());
    QDir().mkpath(captureFolder_);
    capturePath = QDir(captureFolder_).filePath(video ? "capture.mp4" : "capture.jpg");
    cameraDialog.active = true;
}

void MediaPicker::pickFile(const QStringList& mimeTypes, std::function<void(QString)> done) {
    pick(MediaSource::File, {}, std::move(done));
    patterns_.clear();
    for (const QString& type : mimeTypes)
        patterns_ += type == "image/*" ? pictures : QMimeDatabase().mimeTypeForName(type).globPatterns();
    browse(folder_.path());
}

void MediaPicker::open(const QString& path) {
    const QFileInfo file(QDir::cleanPath(folder_.absoluteFilePath(path)));
    if (file.isDir())
        browse(file.absoluteFilePath());
    else if (file.isFile())
        finish(file.absoluteFilePath());
    else
        fileProblem.text = "There is no such file or folder.";
}

void MediaPicker::browse(const QString& folder) {
    folder_.setPath(folder);
    QVariantList listed;
    for (const QFileInfo& file :
         folder_.entryInfoList(patterns_, QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                               QDir::DirsFirst | QDir::Name | QDir::IgnoreCase))
        listed << describe(file);
    entries = listed;
    filePath.text = folder;
    fileProblem.text = QString();
    parentFolder.interactable = !folder_.isRoot();
    cameraDialog.active = false;
    fileDialog.active = true;
}

void MediaPicker::finish(const QString& path) {
    fileDialog.active = cameraDialog.active = false;
    if (const auto done = std::exchange(done_, {}))
        done(path);
}

} // namespace zorvik
