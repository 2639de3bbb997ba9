#pragma once

#include "platform/controls/Fonts.h"
#include "platform/controls/List.h"
#include "platform/display/Quad.h"
#include "support/RuntimeFixture.h"
#include "support/StageFixture.h"

#include <gmock/gmock.h>

#include <deque>
#include <numeric>

namespace gearwick::test {

/// A base of its own, so that the runtime is made before the stage and outlives it.
struct WithRuntime {
    TestRuntime device;
};

/// A stage of 480 by 320 points with a runtime and the embedded fonts.
class ControlsFixture : protected WithRuntime, public StageFixture {
protected:
    explicit ControlsFixture(int contentScale = 1) : StageFixture(QSize(480, 320) * contentScale, contentScale) {
        registerFont("Arial", {":/assets/fonts/LiberationSans-Regular.ttf", ":/assets/fonts/LiberationSans-Bold.ttf"});
    }

    /// Puts a new control on the stage.
    template <class T>
    std::shared_ptr<T> place(const QRectF& rect) {
        auto control = stage().addNew<T>();
        control->setPosition(rect.topLeft());
        control->setSize(rect.width(), rect.height());
        return control;
    }

    /// How often `sender` sends the event from now on.
    template <class Payload>
    const int& count(EventDispatcher& sender, EventType<Payload> type) {
        int& counter = m_counters.emplace_back(0);
        sender.addEventListener(type, lifetime(), [&counter] { ++counter; });
        return counter;
    }

    /// Both the runtime and the stage have heard of them.
    QStringList takeUncaughtErrors() {
        device.takeUncaughtErrors();
        return StageFixture::takeUncaughtErrors();
    }

    /// Whether a host could sleep for good once it has drawn.
    bool isAtRest() {
        step();
        drawIfNeeded();
        return !stage().timeToNextFrame();
    }

private:
    std::deque<int> m_counters;
};

/// A cell that selects itself at any touch that ends on it, however far that has moved.
class EagerCell : public ItemRenderer<int> {
public:
    EagerCell() {
        setHitsAsWhole(true);
        addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) {
            if (event.touchOn(*this, TouchPhase::Ended))
                setSelected(true);
        });
    }
};

/// 0, 1, 2 and so on.
inline std::vector<int> numbers(int count) {
    std::vector<int> all(static_cast<std::size_t>(count));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

} // namespace gearwick::test
