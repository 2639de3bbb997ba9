#pragma once

#include "platform/runtime/PerRun.h"

#include <QString>

#include <memory>

namespace gearwick {

class StackedScreenNavigator;

/// What the coordinator needs of an ad banner.
class AdControl {
public:
    virtual ~AdControl() = default;

    virtual void show() = 0;
    virtual void hide() = 0;
};

/// Coordinates the visibility of the one ad banner that a screen may host: screen changes and pop-ups hide it.
class FlurryAds {
public:
    /// The place that is reserved for a banner.
    struct Slot {
        QString adSpaceName;
        int offsetHorizontalCenter = 0;
        int paddingTop = 0;
        int width = 0;
        int height = 0;
    };

    FlurryAds() = delete;

    static void initAds(Slot reserved) { slot = std::move(reserved); }
    /// Does nothing while `showTmpBlocker` is set. A banner's failure never reaches the caller.
    static void show();
    static void hide();

    static PerRun<Slot> slot;
    static inline PerRun<std::weak_ptr<AdControl>> ourAdsButton;
    static inline PerRun<bool> showTmpBlocker{false};
    static inline PerRun<std::weak_ptr<StackedScreenNavigator>> stackNavigator;
};

} // namespace gearwick
