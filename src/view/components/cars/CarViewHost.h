#pragma once

#include <memory>
#include <vector>

namespace gearwick {

class DisplayObject;

/// What a car view needs of the screen that edits its car. The view looks for it in its parent; under any other parent
/// it draws no wheel masks of its own accord, and camera mode leaves the screen alone.
class CarViewHost {
public:
    using Views = std::vector<std::shared_ptr<DisplayObject>>;

    /// Whether the car's first full load of tiles has finished.
    [[nodiscard]] virtual bool isCarLoaded() const = 0;

    /// Camera mode begins: close the menu at once and lock the screen.
    virtual void lockForCamera() = 0;
    /// Camera mode is over, in whatever way.
    virtual void unlockAfterCamera() = 0;
    /// The user has accepted or cancelled: fade the chrome back in, and the views given to CarView::startCamera().
    virtual void restoreChromeAfterCamera(const Views& views) = 0;

protected:
    ~CarViewHost() = default;
};

} // namespace gearwick
