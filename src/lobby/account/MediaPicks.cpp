/*
 * Hands picture and file picks to the device one at a time. Each pick claims `busy_` through
 * begin, and its callback releases it before handling the result, so the receiver may start
 * another pick straight away. Results come later through the callbacks.
 */
#include "lobby/account/MediaPicks.h"

#include "platform/media/Pictures.h"
#include "session/Messages.h"

#include <QMimeDatabase>

namespace zorvik {

MediaPicks::MediaPicks(Scheduler& scheduler, Device& device, Messages& messages)
    : Component(scheduler), device_(device), messages_(messages) {}

void MediaPicks::askForReadPermission() {
    const QString permission = "android.permission.READ_EXTERNAL_STORAGE";
    if (!device_.hasPermission(permission))
        device_.requestPermission(permission);
}

bool MediaPicks::begin() {
    if (busy_)
        messages_.ShowErrorMessage("Please Allow sometime to proceed!!!");
    // The exchange tests and claims in one step: when free it returns true and leaves `busy_` set,
    // and when taken it returns false and changes nothing.
    return !std::exchange(busy_, true);
}

void MediaPicks::pickPicture(MediaSource source, int maxSize,
                             std::function<void(const QImage&, const QString&)> picked) {
    if (!begin())
        return;
    const QString title = source == MediaSource::GalleryPicture ? "Select a picture" : "";
    device_.pickMedia(source, title, guard([this, maxSize, picked](const QString& path) {
                          busy_ = false;
                          // An empty path ends the pick without calling `picked`.
                          if (path.isEmpty())
                              return;
                          messages_.CustomDebugLog("Image path: " + path);
                          const QImage picture = loadPicture(path, maxSize);
                          if (picture.isNull())
                              messages_.CustomDebugLog("Couldn't load texture from " + path);
                          // A picture that failed to load is passed on as a null image, so the
                          // receiver must check for it.
                          picked(picture, path);
                      }));
}

void MediaPicks::PdfChecker() {
    // MatchExtension goes by the name alone, so no file called a.pdf has to exist.
    pdfFileType = QMimeDatabase().mimeTypeForFile("a.pdf", QMimeDatabase::MatchExtension).name();
    messages_.CustomDebugLog("pdf's MIME/UTI is: " + pdfFileType);
}

// The picked paths are only logged. This shares `busy_` with pickPicture, so neither can start
// while the other is open.
void MediaPicks::logFilePick(const QStringList& mimeTypes, bool several) {
    askForReadPermission();
    if (!begin())
        return;
    device_.pickFiles(mimeTypes, several, guard([this](const QStringList& paths) {
                          busy_ = false;
                          if (paths.isEmpty())
                              messages_.CustomDebugLog("Operation cancelled");
                          for (const QString& path : paths)
                              messages_.CustomDebugLog("Picked file: " + path);
                      }));
}

} // namespace zorvik
