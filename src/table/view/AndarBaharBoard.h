#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

class LocalPlayer;
class TableSounds;
struct CardData;
struct ManagerInfo;

/// The joker, the two piles and the local player's betting controls on an Andar Bahar table.
class AndarBaharBoard : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    AndarBaharBoard(const LocalPlayer& player, TableSounds& sounds);

    /// Empties the piles and takes the joker away.
    void newRound();
    void SetJoker(const CardData& card);
    void SetAndar(const CardData& card);
    void SetBahar(const CardData& card);
    /// Shows the cards dealt so far, which a newcomer has missed.
    void catchUp(const ManagerInfo& round);
    /// Opens the controls for the own seat's betting turn, or closes them.
    void AB_ActivateAllButtons(bool open);
    /// 1 Andar, -1 Bahar.
    void showResult(int result);

    /// Names of card pictures, the newest last.
    ZORVIK_VALUE(QStringList, andar)
    ZORVIK_VALUE(QStringList, bahar)
    ZORVIK_VALUE(QString, joker)
    /// The side that has won, or 0.
    ZORVIK_VALUE(int, winner)
    ZORVIK_VALUE(int, amount)
    ZORVIK_CONTROL(Panel, BetBar, Shown::No)
    ZORVIK_CONTROL(Button, AndarButton, "Andar")
    ZORVIK_CONTROL(Button, BaharButton, "Bahar")
    ZORVIK_CONTROL(Button, SkipButton, "Skip")
    ZORVIK_CONTROL(Button, MoreButton)
    ZORVIK_CONTROL(Button, LessButton)

signals:
    /// Side 1 is Andar, -1 Bahar and 0 no bet.
    void betPlaced(int side, int amount);

private:
    void deal(Observable<QStringList>& pile, const CardData& card);
    /// Picks that step of the ladder of amounts, or the highest below it that the player can pay.
    void choose(int step);
    void bet(int side);

    const LocalPlayer& player_;
    TableSounds& sounds_;
    int step_;
};

} // namespace zorvik
