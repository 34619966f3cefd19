#pragma once

#include "platform/engine/Record.h"

#include <QObject>

namespace zorvik {

class Preferences;

struct PlayerSaveData {
    ZORVIK_FIELDS((QString, namePlayer), (QString, userName), (QString, mobileNumber), (QString, Email),
                  (QString, _distributionId), (QString, _userId), (QString, _gender), (QString, _password),
                  (double, moneyPlayer), (double, moneyPlayerBeforeGame), (double, chipsPlayer),
                  (double, chipsPlayerBeforeGame), (int, score), (double, experience), (int, tableScreen),
                  (int, GirlScreen), (int, BackgroundScreen), (int, cardsScreen), (int, avatarScreen),
                  (QString, uploadPic))
};

/// The player's record on this device. Each `Save...` writes it whole to the preference "SavePlayer"; it is
/// never read back, so every run starts afresh.
class LocalSave : public QObject {
    Q_OBJECT
public:
    static constexpr double startMoney = 0;
    static constexpr double startChips = 500000;

    explicit LocalSave(Preferences& preferences);

    PlayerSaveData playerSaveData;

    double GetCurrentMoney() const { return playerSaveData.moneyPlayer; }
    double GetMoneyBeforeGame() const { return playerSaveData.moneyPlayerBeforeGame; }
    double GetCurrentChips() const { return playerSaveData.chipsPlayer; }
    double GetChipsBeforeGame() const { return playerSaveData.chipsPlayerBeforeGame; }
    double GetExp() const { return playerSaveData.experience; }
    QString GetCurrentNamey() const { return playerSaveData.namePlayer; }
    QString GetMobileId() const { return playerSaveData.mobileNumber; }
    QString GetUserId() const { return playerSaveData._userId; }
    QString GetDistributionId() const { return playerSaveData._distributionId; }
    QString GetUserName() const { return playerSaveData.userName; }
    QString GetPassword() const { return playerSaveData._password; }
    QString GetEmail() const { return playerSaveData.Email; }
    QString GetPic() const { return playerSaveData.uploadPic; }
    QString GetGender() const { return playerSaveData._gender; }
    int GetAvatar() const { return playerSaveData.avatarScreen; }
    int GetTableScreen() const { return playerSaveData.tableScreen; }
    int GetGirlScreen() const { return playerSaveData.GirlScreen; }
    int GetCardsScreen() const { return playerSaveData.cardsScreen; }
    int GetBgScreen() const { return playerSaveData.BackgroundScreen; }

    /// An empty name is ignored.
    void SaveNewName(const QString& name);
    void SaveNewMoney(double money) { store(playerSaveData.moneyPlayer, money); }
    void SaveNewChips(double chips) { store(playerSaveData.chipsPlayer, chips); }
    void SaveUserName(const QString& name) { store(playerSaveData.userName, name); }
    void SavePic(const QString& picture) { store(playerSaveData.uploadPic, picture); }
    void SavePassword(const QString& password) { store(playerSaveData._password, password); }
    void SaveMobileId(const QString& number) { store(playerSaveData.mobileNumber, number); }
    void SaveUserId(const QString& id) { store(playerSaveData._userId, id); }
    void SaveDistributionId(const QString& id) { store(playerSaveData._distributionId, id); }
    void SaveGender(const QString& gender) { store(playerSaveData._gender, gender); }
    void SaveEmail(const QString& email) { store(playerSaveData.Email, email); }
    void SaveAvatarScreen(int index) { store(playerSaveData.avatarScreen, index); }
    void SaveTableScreen(int index) { store(playerSaveData.tableScreen, index); }
    void SaveCardsScreen(int index) { store(playerSaveData.cardsScreen, index); }
    void SaveGirlScreen(int index) { store(playerSaveData.GirlScreen, index); }
    void SaveBgScreen(int index) { store(playerSaveData.BackgroundScreen, index); }

    // These four change the record in memory only.

    /// Remembers money and chips, for the end panel to compare with.
    void SaveMoneyBeforeGame();
    void ClearMoneyBeforeGame();
    void AddExp(double totalBet);
    /// Back to a new player's record, but only once the stored one has been deleted.
    void ResetData();
    /// The user of the record that an earlier run stored; empty when there is none.
    QString storedUserId() const;

signals:
    /// After every write and reset.
    void changed();

private:
    template <class T>
    void store(T& field, const T& value) {
        field = value;
        write();
    }
    void write();

    Preferences& preferences_;
};

} // namespace zorvik
