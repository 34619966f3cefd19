#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

class PlayerSave;

/// The player's name, picture and balances, following the session.
class MoneyBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, PlayerName)
    ZORVIK_CONTROL(Label, UserName)
    ZORVIK_CONTROL(Picture, PlayerPicture)
    ZORVIK_CONTROL(Label, monetPlayer)
    ZORVIK_CONTROL(Label, chipsPlayer)
    ZORVIK_CONTROL(Label, depositText)
    ZORVIK_CONTROL(Label, withdrawText)
    ZORVIK_CONTROL(Label, promoText)

public:
    explicit MoneyBar(PlayerSave& session);

private:
    void RefreshMoneyUI();
    void refreshPlayer();
    void refreshPicture();

    PlayerSave& session_;
    std::optional<std::pair<QString, int>> shownPicture_; // own picture and built-in avatar
};

} // namespace zorvik
