#pragma once

#include "session/AccountApi.h"
#include "session/DailyTimer.h"
#include "session/KeptBets.h"
#include "session/LocalSave.h"
#include "session/Messages.h"
#include "session/NextBetOutbox.h"
#include "session/OffersApi.h"
#include "session/PlayersOnline.h"
#include "session/RestClient.h"
#include "session/ServerConfig.h"
#include "session/SignInApi.h"
#include "session/StaticValues.h"
#include "session/TableApi.h"
#include "session/TableChoice.h"
#include "session/UserMirror.h"
#include "session/WalletApi.h"

namespace zorvik {

struct Platform;

/// The session: one for each client, alive across all scenes. Its members do the work:
///
///     session.wallet.GetUserWalletDetails(session.newID());
///     session.account.CallUserNamePost(name, guard([this](const UserNameResult& reply) { ... }));
///     connect(&session.values, &StaticValues::walletChanged, this, ...);
class PlayerSave {
public:
    explicit PlayerSave(const Platform& platform);

    StaticValues values;
    LocalSave save;
    TableChoice choice;
    DailyTimer dailyTimer;
    Messages messages;
    ServerConfig config;
    RestClient rest;
    UserMirror user;
    NextBetOutbox nextBets;

    SignInApi signIn;
    TableApi table;
    KeptBets keptBets;
    PlayersOnline online;
    AccountApi account;
    WalletApi wallet;
    OffersApi offers;

    /// The user id.
    QString newID() const { return values.UserId; }
    static QString FirstCharToUpper(const QString& text);
};

} // namespace zorvik
