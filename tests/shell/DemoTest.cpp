/*
 * Clicks through the health demo on simulated time and compares the resulting texts and popup
 * opacity. The device and the demo share one scheduler, so regrowth and fading progress when a
 * test advances `time`.
 */
#include "shell/demo/Demo.h"
#include "tests/support/Phone.h"
#include "tests/support/Printers.h"
#include "tests/support/World.h"

#include <gtest/gtest.h>

namespace zorvik::test {

struct HealthDemo : testing::Test {
    Simulation time{1};
    FakeDevice device{time.scheduler};
    Demo demo{time.scheduler, device};
    HealthSystem& system = demo.system;
};

TEST_F(HealthDemo, LessThanOnePointIsDeathAndTheMessageFades) {
    system.Regenerate = false;
    system.TakeDamage(89);
    demo.Button1.click();
    EXPECT_EQ(system.health.text() + " " + demo.popup.popupText.text(), "1/100 Ouch!");
    time.advance(1.5);
    EXPECT_EQ(demo.popup.alpha(), 1);

    // The steps above leave 100 - 89 - 10 = 1 point. Healing makes that 10.5 and the click leaves
    // 0.5, which counts as death and reads as 0.
    system.HealDamage(9.5);
    demo.Button1.click();
    EXPECT_EQ(system.health.text() + " " + demo.popup.popupText.text(), "0/100 You have died!");
    // Sampled every half second: one second fading in, one held, one fading out. The new message
    // starts again at 0 although the old one still stood at 1.
    for (const double alpha : {0.0, 0.5, 1.0, 1.0, 1.0, 0.5, 0.0, 0.0}) {
        EXPECT_NEAR(demo.popup.alpha(), alpha, 0.03);
        time.advance(0.5);
    }
    EXPECT_EQ(system.health.points(), 0);
}

TEST_F(HealthDemo, PointsGrowBackUpToAMaximumThatRisesByPercent) {
    // The two raises compound: 100, 110, 121.
    demo.Button6.click();
    demo.Button6.click();
    demo.Button3.click();
    demo.Button2.click();
    time.advance(20.5);
    EXPECT_EQ(system.mana.text() + " " + system.health.text(), "92/121 100/100");

    system.TakeDamage(500);
    system.GodMode = true;
    time.advance(1);
    EXPECT_EQ(system.mana.text() + " " + system.health.text(), "121/121 100/100");
}

} // namespace zorvik::test
