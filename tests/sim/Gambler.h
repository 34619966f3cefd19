#pragma once

#include "tests/sim/Cashier.h"
#include "tests/tablekit/TableClient.h"

namespace zorvik::sim {

/// A person who presses whatever the controls offer, at random, comes back after leaving a table, and now
/// and then takes winnings out, or asks for more than its winnings. Its app may be killed and started again
/// on the same phone. Whatever of its requests moves money passes the cashier.
class Gambler {
public:
    Gambler(test::World& world, Cashier& cashier, const test::Account& account, TableChoice choice);

    /// The running app; null while it is down.
    test::TableClient* app() const { return app_.get(); }
    /// Counts the starts of its app, to tell a run from the next one, which may have the same address.
    int run() const { return runs_; }
    ZeviVorudTable* table() const { return app_ ? app_->table.get() : nullptr; }
    Seat seat() const { return app_ ? app_->seat() : nullptr; }
    bool holdsTurn() const { return app_ && app_->holdsTurn(); }
    bool isMaster() const { return app_ && app_->rooms.isMaster(); }

    /// How its links behave, in every run of the app.
    struct Links {
        std::function<double()> dialDelay = [] { return 0.01; };
        std::function<double()> httpDelay = [] { return 0.02; };
        std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;
    };
    void setLinks(Links links);
    /// The app dies without a word to anyone and is started again on the same phone after a while.
    void kill(double downSeconds);
    /// Leaves the table and stops playing.
    void retire();
    /// The app closes for good.
    void quit() {
        retired_ = true;
        app_.reset();
    }

    const QString id;
    /// What the backend has given this player outside the game, in paise.
    qint64 funds;
    double chipsGranted = 0;
    /// Its connection has never broken, and each of its requests has arrived.
    bool wasHeard = true;
    /// Its app was killed at least once.
    bool wasKilled = false;
    /// It leaves only when it holds up the table.
    bool stays = true;

    /// Withdrawals in paise: those the backend confirmed, those whose answer was lost, and how often a
    /// confirmation was sent again after it had been paid.
    std::vector<qint64> withdrawn, mayHaveWithdrawn;
    int replays = 0;

private:
    Routine live();
    void start();
    void topUp();
    void withdraw();
    void confirm(WithdrawRefundDetails request, int replaysLeft);
    void askWithdrawal(const WithdrawRefundDetails& request,
                       std::function<void(const WithdrawRefundDetailsResponse&)> then);
    void act();
    void playTurn();
    void bet();
    bool cannotPlayOn() const;

    test::World& world_;
    Cashier& cashier_;
    const TableChoice choice_;
    const QString name_;
    Random& whim_;
    const double daring_;
    std::unique_ptr<test::TableClient> app_;
    std::shared_ptr<test::Disk> disk_;
    QString verificationId_;
    Links links_;
    bool retired_ = false;
    int runs_ = 0;
    /// Withdrawal requests that have not been answered yet.
    int withdrawing_ = 0;
    Component life_;
};

} // namespace zorvik::sim
