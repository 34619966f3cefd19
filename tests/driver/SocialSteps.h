#pragma once

#include "tests/driver/App.h"

namespace zorvik::test {

/// Somebody in the lobby of an application of their own, signed in to the social network.
struct SocialApp : App {
    SocialApp(const ServicesProcess& services, const QString& mobile, const QString& userName);
    /// With settings of its own.
    SocialApp(const Settings& settings, const QString& mobile, const QString& userName);

    Social& social() { return client().social; }
    void waitForLabel(const QString& label, const QString& text);

    const QString id, name;
};

/// Paints a picture into `folder` and gives its path.
QString sunsetFile(const QString& folder);

} // namespace zorvik::test
