#pragma once

#include "lobby/LobbyServices.h"
#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"

namespace zorvik {

struct HeldStake;

/// Tells the player what became of their stakes in a hand that was cut off, as the backend holds them: they
/// stay in that hand's pot until somebody wins it, or come back to the wallet a day after its last bet. Each
/// hand is told once while its stakes are held and once when they have come back.
class HeldStakesNotice : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, PanelHeldStakes, Shown::No)
    ZORVIK_CONTROL(Label, HeldStakesTitle)
    ZORVIK_CONTROL(Label, HeldStakesText)
    ZORVIK_CONTROL(Button, CloseHeldStakes, "OK")

public:
    explicit HeldStakesNotice(const LobbyServices& services);

    /// Asks the backend, and again whenever the network comes back.
    void ask();
    /// The lines for these hands; empty when there is nothing to tell.
    static QString textOf(const QList<HeldStake>& stakes);

private:
    void tell(const QList<HeldStake>& stakes);

    const LobbyServices services_;
};

} // namespace zorvik
