/*
 * Turns time into progress, building every curve but the linear one from one cube.
 */
#include "platform/display/Easing.h"

namespace gearwick {

double ease(Easing easing, double time) {
    switch (easing) {
    case Easing::Linear:
        break;
    case Easing::EaseIn:
        return time * time * time;
    case Easing::EaseOut:
        return 1 - ease(Easing::EaseIn, 1 - time);
    case Easing::EaseInOut:
        // At 0.75 the second half gives (1 + 0.875) / 2 = 0.9375.
        return time < 0.5 ? ease(Easing::EaseIn, 2 * time) / 2 : (1 + ease(Easing::EaseOut, 2 * time - 1)) / 2;
    }
    return time;
}

} // namespace gearwick
