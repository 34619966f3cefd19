#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

/// A lobby panel with two tabs, an overview and a statement. A tab is marked while its body is shown.
class TabbedPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, Overview)
    ZORVIK_CONTROL(Panel, Statement, Shown::No)
    ZORVIK_CONTROL(Button, OverviewTab)
    ZORVIK_CONTROL(Button, StatementTab)
    ZORVIK_CONTROL(Button, PanelBack)

public:
    TabbedPanel(QObject* owner, const QString& name);

    /// Opens on the overview.
    void open();
    void showStatement(bool on);
};

} // namespace zorvik
