/*
 * Builds the simulated world, a player and the wallet on top of them, and settles once so that
 * tests start with the offers already loaded.
 */
#pragma once

#include "shell/AppSettings.h"
#include "shell/ViewController.h"
#include "tests/support/Player.h"
#include "wallet/Wallet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace zorvik::test {

/// The wallet of a signed-in player with Rs 1000, whose offers are loaded.
class WalletFixture : public testing::Test {
protected:
    WalletFixture() {
        alice.device.setOrientation(Orientation::Landscape);
        alice.session.offers.GetBannerDetails(values.UserId);
        world.settle();
    }

    QString popup() const { return view.PopupObject.shownMessage(); }

    // Members are constructed in this order, and later ones take references to earlier ones, so
    // world must stay ahead of alice, and view ahead of wallet.
    World world;
    Player alice{world};
    StaticValues& values = alice.session.values;
    AppSettings settings;
    ViewController view{alice.device, alice.log, values, settings};
    Wallet wallet{alice.platform, alice.session, view};
    AddCashPage& page = wallet.addCash;
    DepositForm& form = page.form;
};

} // namespace zorvik::test
