/*
 * Runs through a fixed list of tips, in order, each time a screen becomes active.
 */
#include "shell/scripts/RandomTextStart.h"

namespace zorvik {
namespace {
constexpr std::array tips{
    "Loading Game...",     "Message your friends.. ", "Create a Game Room and play games with your buddies. ",
    "Play Zorvik daily. ", "Beat other players. ",    "Fetching details..."};
}

RandomTextStart::RandomTextStart(Scheduler& scheduler, Panel& screen) : Component(scheduler) {
    connect(&screen, &Panel::activeChanged, this, [this, &screen] {
        // Without this, a second activation would leave two runs writing to one label.
        stopAll();
        if (screen.active)
            start(Changetext());
    });
}

Routine RandomTextStart::Changetext() {
    RandomText.text = QString();
    // Half a second passes before each tip, so the sixth comes after 3 seconds and stays.
    for (const char* tip : tips) {
        co_await seconds(0.5);
        RandomText.text = tip;
    }
}

} // namespace zorvik
