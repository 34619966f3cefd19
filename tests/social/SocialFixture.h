#pragma once

#include "platform/engine/Scenes.h"
#include "shell/AppManager.h"
#include "social/Social.h"
#include "social/model/Layout.h"
#include "tests/support/Player.h"
#include "tests/support/World.h"

#include <gmock/gmock.h>

namespace zorvik::test {

/// A phone with its shell and social network, signed in to the game and to the cloud.
struct SocialPhone : Phone {
    SocialPhone(World& world, const QString& mobile, const QString& name);

    /// The text of the popup on screen; empty when there is none.
    QString popup() const { return hub.VIEW_CONTROLLER.PopupObject.shownMessage(); }
    /// A picture file for the device's pickers to answer with.
    void choosePicture(const QString& fileName, QSize size);

    const QString id;
    PlayerSave session{platform};
    CloudClient cloud;
    SceneManager scenes{platform.scheduler};
    AppManager hub{platform, session, cloud, scenes};
    Social social{platform, hub, session.values, cloud, scenes};
};

/// Writes the friendship straight into the cloud.
void befriend(World& world, const QString& one, const QString& other);
/// Somebody who has a record in the cloud but no phone.
void addUser(World& world, const QString& id, const QString& name);

class SocialTest : public testing::Test {
protected:
    QJsonValue stored(const CloudRef& ref) { return world.cloud.tree.read(ref); }
    void store(const CloudRef& ref, const QJsonValue& value) { world.cloud.tree.write({{ref, value}}); }

    World world;
    SocialPhone alice{world, "9000000001", "alice"};
    SocialPhone bob{world, "9000000002", "bob"};
};

} // namespace zorvik::test
