/*
 * Connects six buttons to one shared health and mana system and turns the device to landscape.
 * Each click passes 10, meaning points for the first four buttons and percent for the last two.
 */
#include "shell/demo/Demo.h"

#include "platform/device/Device.h"

namespace zorvik {

Demo::Demo(Scheduler& scheduler, Device& device)
    : Scene(scheduler), popup(scheduler), system(scheduler, popup) {
    device.setOrientation(Orientation::Landscape);
    Button1.onClick([this] { system.TakeDamage(10); });
    Button2.onClick([this] { system.HealDamage(10); });
    Button3.onClick([this] { system.UseMana(10); });
    Button4.onClick([this] { system.RestoreMana(10); });
    Button5.onClick([this] { system.SetMaxHealth(10); });
    Button6.onClick([this] { system.SetMaxMana(10); });
}

} // namespace zorvik
