#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"

namespace zorvik {

/// A short message that fades in, stays, and fades out.
class PopupText : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, popupText)
    ZORVIK_VALUE(double, alpha)
public:
    using Component::Component;

    /// Each fade takes `time` seconds. Replaces a message that is still showing.
    void Popup(const QString& text, double time, double delay);

private:
    Routine fade(double time, double delay);
};

/// Points out of a maximum, as a bar and a globe show them.
class Gauge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_VALUE(double, ratio, 1)
    ZORVIK_VALUE(QString, text, "100/100")
public:
    float points() const { return points_; }
    float maximum() const { return maximum_; }

    /// Less than one point left counts as none.
    void take(float amount) { set(points_ - amount < 1 ? 0 : points_ - amount); }
    void add(float amount) { set(std::min(points_ + amount, maximum_)); }
    void raiseMaximum(float percent);

private:
    void set(float points);

    float points_ = 100;
    float maximum_ = 100;
};

/// Health and mana, both of which grow back.
class HealthSystem : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_MEMBER(zorvik::Gauge, health)
    ZORVIK_MEMBER(zorvik::Gauge, mana)
public:
    HealthSystem(Scheduler& scheduler, PopupText& popup);

    bool Regenerate = true;
    float regen = 0.1F;
    double regenUpdateInterval = 1;
    /// Every tick refills both.
    bool GodMode = false;

    void TakeDamage(float damage);
    void HealDamage(float amount) { health.add(amount); }
    void UseMana(float amount) { mana.take(amount); }
    void RestoreMana(float amount) { mana.add(amount); }
    void SetMaxHealth(float percent) { health.raiseMaximum(percent); }
    void SetMaxMana(float percent) { mana.raiseMaximum(percent); }

private:
    Routine Regen();

    PopupText& popup_;
};

} // namespace zorvik
