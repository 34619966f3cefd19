#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"

namespace zorvik {

class MediaPicks;
class PlayerSave;
class ViewController;
enum class MediaSource;
struct ServerUserDetailsResponse;

/// The avatar tab: a built-in picture, or one from the camera or the gallery. Only saving uploads it.
class AvatarChoice : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<zorvik::Panel*> TickObjects MEMBER TickObjects CONSTANT)
    ZORVIK_CONTROL(Label, AvatarName)
    ZORVIK_CONTROL(Picture, ChangeAvatarImage)
    ZORVIK_CONTROL(Button, ChangeAvatarCameraButton)
    ZORVIK_CONTROL(Button, ChangeAvatarGalleryButton)
    ZORVIK_CONTROL(Button, ChangeAvatarSaveButton)
public:
    AvatarChoice(Scheduler& scheduler, PlayerSave& session, ViewController& views, MediaPicks& picks,
                 QObject* owner);

    /// One for each built-in avatar; all are shown but the chosen one's.
    QList<Panel*> TickObjects;

    /// The tab was opened.
    void open();
    Q_INVOKABLE void SetAvatarScreen(int index);
    void OnUploadImage();
    void DownloadImage(const QString& address);
    /// Downloads unless a download is under way or has succeeded.
    void CallOnceInFrame(const QString& address);

signals:
    void clickSound();

private:
    void SetSelection();
    /// Rings the built-in avatar `chosen`; -1 rings none.
    void mark(int chosen);
    void pick(MediaSource source);
    void choose(const QImage& picture);
    void OnUploadImageResponse(const ServerUserDetailsResponse& reply);

    PlayerSave& session_;
    ViewController& views_;
    MediaPicks& picks_;
    bool OnceDownloadImage = false;
    int choices_ = 0;
};

} // namespace zorvik
