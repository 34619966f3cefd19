/*
 * Shows one of two bodies at a time; the tabs switch between them, and the back button hides the
 * whole panel.
 */
#include "wallet/refer/TabbedPanel.h"

namespace zorvik {

TabbedPanel::TabbedPanel(QObject* owner, const QString& name) : Panel(owner, name, Shown::No) {
    OverviewTab.onClick([this] { showStatement(false); });
    StatementTab.onClick([this] { showStatement(true); });
    PanelBack.onClick([this] { active = false; });
}

void TabbedPanel::open() {
    // Otherwise the tab left open last time would come back.
    showStatement(false);
    active = true;
}

void TabbedPanel::showStatement(bool on) {
    Overview.active = !on;
    Statement.active = on;
}

} // namespace zorvik
