/*
 * Sets up phones signed in to both game and cloud, and writes users and friendships straight into
 * the cloud tree.
 */
#include "tests/social/SocialFixture.h"

#include "platform/storage/Settings.h"

namespace zorvik::test {

SocialPhone::SocialPhone(World& world, const QString& mobile, const QString& name)
    : Phone(world), id(mobile), cloud(world.scheduler, random, dialer, settings.text("cloud/address")) {
    signIn(world, session, {mobile, name});
    // Comes after the game sign-in; settling then lets the cloud answer before the check.
    social.user.signIn();
    world.settle();
    EXPECT_TRUE(social.user.isStarted());
}

void SocialPhone::choosePicture(const QString& fileName, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The device's picker will answer with this path.
    device.pickedPath = device.persistentDataPath() + '/' + fileName;
    EXPECT_TRUE(picture.save(device.pickedPath));
}

void befriend(World& world, const QString& one, const QString& other) {
    // Both directions go in one write, so neither side is a friend alone.
    world.cloud.tree.write({{paths::friends(one).entry(other), 0}, {paths::friends(other).entry(one), 0}});
}

void addUser(World& world, const QString& id, const QString& name) {
    world.cloud.tree.write(
        {{paths::user(id), QJsonObject{{"UserID", id}, {"FullName", name}, {"Phone", id}}}});
}

} // namespace zorvik::test
