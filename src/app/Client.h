#pragma once

#include "platform/cloud/CloudClient.h"
#include "platform/device/Platform.h"
#include "platform/engine/Scenes.h"
#include "platform/rooms/RoomClient.h"
#include "platform/ui/Observable.h"
#include "session/PlayerSave.h"
#include "shell/AppManager.h"
#include "social/Social.h"

#include <QtQml/qqmlregistration.h>

namespace zorvik {

struct Options;

/// One running application: all that outlives a scene, and the wiring between the features.
class Client : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit Client(const Platform& platform);
    ~Client() override;

    void start(const Options& options);

    Platform platform;
    SceneManager scenes;
    PlayerSave session;
    RoomClient rooms;
    CloudClient cloud;
    ZORVIK_MEMBER(zorvik::AppManager, hub)
    ZORVIK_MEMBER(zorvik::Social, social)
};

} // namespace zorvik
