#include "platform/runtime/PerRun.h"

#include <deque>

namespace gearwick {

namespace {

std::deque<std::function<void()>>& resets() {
    static std::deque<std::function<void()>> all;
    return all;
}

} // namespace

void detail::addPerRunReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetPerRunValues() {
    // The first pass releases objects whose destructors may still touch counters; the second one clears those.
    for (int pass = 0; pass < 2; ++pass) {
        // By index: a destructor may reach a function's static value for the first time, which adds to the list.
        for (std::size_t index = 0; index < resets().size(); ++index) // NOLINT(modernize-loop-convert)
            resets()[index]();
    }
}

} // namespace gearwick
