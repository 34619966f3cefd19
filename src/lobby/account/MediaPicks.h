#pragma once

#include "platform/device/Device.h"
#include "platform/engine/Component.h"

namespace zorvik {

class Messages;

/// The account pages' way to the gallery, the camera and the file picker: one pick at a time.
class MediaPicks : public Component {
public:
    MediaPicks(Scheduler& scheduler, Device& device, Messages& messages);

    /// The answer is not waited for.
    void askForReadPermission();
    /// Calls back unless the user cancels. A picture that can't be read arrives as a null one.
    void pickPicture(MediaSource source, int maxSize,
                     std::function<void(const QImage& picture, const QString& path)> picked);

    // No page uses documents other than pictures yet: these picks only reach the debug log.
    void PdfChecker();
    void TakePdfFile() { logFilePick({pdfFileType}, false); }
    void TakeMultipleFiles() { logFilePick({"image/*", pdfFileType}, true); }

private:
    bool begin();
    void logFilePick(const QStringList& mimeTypes, bool several);

    Device& device_;
    Messages& messages_;
    bool busy_ = false;
    QString pdfFileType;
};

} // namespace zorvik
