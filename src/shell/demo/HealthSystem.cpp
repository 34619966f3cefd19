/*
 * Keeps the health and mana gauges and the popup that comments on damage. Changes to a gauge end
 * in set, which recomputes the ratio and text on show, and a coroutine started on construction
 * adds to both gauges at intervals.
 */
#include "shell/demo/HealthSystem.h"

#include "platform/engine/Format.h"

namespace zorvik {

void PopupText::Popup(const QString& text, double time, double delay) {
    stopAll();
    popupText.text = text;
    start(fade(time, delay));
}

Routine PopupText::fade(double time, double delay) {
    const double begin = scheduler().now();
    // With time 1 and delay 1 the total is 3: alpha is 0.5 at 0.5 s, 1 from 1 s to 2 s, and 0.5
    // again at 2.5 s.
    const double total = time + delay + time;
    for (double elapsed = 0; elapsed < total; elapsed = scheduler().now() - begin) {
        alpha = std::min({elapsed, total - elapsed, time}) / time;
        co_await nextFrame();
    }
    alpha = 0;
}

void Gauge::raiseMaximum(float percent) {
    // Truncation adds whole points only: 10 percent of 121 adds 12 and gives 133.
    maximum_ += std::trunc(maximum_ * percent / 100);
    set(points_);
}

void Gauge::set(float points) {
    points_ = points;
    ratio = points_ / maximum_;
    text = fixed(points_, 0) + "/" + fixed(maximum_, 0);
}

HealthSystem::HealthSystem(Scheduler& scheduler, PopupText& popup) : Component(scheduler), popup_(popup) {
    start(Regen());
}

void HealthSystem::TakeDamage(float damage) {
    health.take(damage);
    popup_.Popup(health.points() < 1 ? "You have died!" : "Ouch!", 1, 1);
}

Routine HealthSystem::Regen() {
    while (true) {
        co_await seconds(regenUpdateInterval);
        if (Regenerate)
            for (Gauge* gauge : {&health, &mana})
                gauge->add(GodMode ? gauge->maximum() : regen);
    }
}

} // namespace zorvik
