/*
 * Plays one clip again and again, each pass starting the next, at a volume chosen from a flag that
 * playAlertSound() sets.
 */
#include "view/components/core/ClickLoop.h"

#include "platform/runtime/PerRun.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/devices/SoundOutput.h"

namespace gearwick {

namespace {

PerRun<bool> clickWanted{false};

} // namespace

ClickLoop::ClickLoop() {
    playPass();
}

void ClickLoop::playAlertSound() {
    clickWanted = true;
}

void ClickLoop::playPass() {
    // Reading and clearing the flag in one step limits a request to one pass.
    const double volume = std::exchange(*clickWanted, false) ? 1 : 0;
    runtime().sound().play(runtime().folders().application + "/assets/sounds/click.mp3", volume,
                           {lifetime(), [this] { playPass(); }});
}

} // namespace gearwick
