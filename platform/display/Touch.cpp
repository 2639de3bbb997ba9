/*
 * Questions about a touch are answered from its recorded path, not its position, so an object
 * still counts as touched after the finger has slid off it. The lookups return copies, which stay
 * as they are when the router's fingers change.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace gearwick {

bool Touch::isTouching(const DisplayObject& object) const {
    // A step whose object is destroyed locks to null and so matches nothing.
    return std::ranges::any_of(path, [&](const auto& receiver) { return receiver.lock().get() == &object; });
}

QPointF Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

std::vector<Touch> TouchEvent::touchesOn(const DisplayObject& object, std::optional<TouchPhase> phase) const {
    std::vector<Touch> found;
    std::ranges::copy_if(touches, std::back_inserter(found), [&](const Touch& touch) {
        return touch.isTouching(object) && (!phase || touch.phase == *phase);
    });
    return found;
}

std::optional<Touch> TouchEvent::touchOn(const DisplayObject& object, std::optional<TouchPhase> phase) const {
    const auto found = touchesOn(object, phase);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::optional<Touch> TouchEvent::touchWithId(int id) const {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? std::nullopt : std::optional(*found);
}

} // namespace gearwick
