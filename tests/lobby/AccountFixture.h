/*
 * Sets up one signed-in player with the account pages on top, writes pictures for the pickers,
 * clicks buttons and reads back the body of the last request. The members are built in the order
 * they are declared and most take earlier ones by reference, so that order has to stay.
 */
#pragma once

#include "lobby/account/MyAccount.h"
#include "shell/AppSettings.h"
#include "shell/ViewController.h"
#include "tests/support/Player.h"

namespace zorvik::test {

/// My Account of a signed-in player.
struct AccountFixture : testing::Test {
    /// Makes the device's pickers answer with a new picture file.
    void offerPicture(const QString& name, QSize size = {64, 48}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        device.pickedPath = device.persistentDataPath() + "/" + name;
        ASSERT_TRUE(picture.save(device.pickedPath));
    }

    void press(Button& button) {
        // Older toasts go first, so a toast read after the press belongs to it.
        device.toasts.clear();
        button.click();
        world.settle();
    }

    void openTab(AccountPages::Tab tab) { press(*account.pages.AccountNonSelectedIcons[tab]); }

    template <class Record>
    Record lastSent() const {
        return *json::read<Record>(alice.http.sent.back().body);
    }

    World world;
    Player alice{world};
    FakeDevice& device = alice.device;
    StaticValues& values = alice.session.values;
    AppSettings settings;
    ViewController views{device, alice.log, values, settings};
    MyAccount account{alice.platform, alice.session, views};
};

} // namespace zorvik::test
