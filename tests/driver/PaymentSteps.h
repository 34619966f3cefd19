#pragma once

#include "tests/driver/App.h"

namespace zorvik::test {

/// Waits for the test gateway's page in the web view.
void waitForGateway(App& app);
/// Runs JavaScript in the web view's page.
void runInPage(App& app, const QString& script);
/// Clicks "pay", "cancel" or "fail" on that page with the mouse.
void pressOnGateway(App& app, const QString& button);

} // namespace zorvik::test
