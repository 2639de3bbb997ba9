/*
 * Collects controls in m_waiting and, when the stage asks for validation, works through them in
 * rounds sorted by depth. Controls added during a round wait for the next one.
 */
#include "platform/controls/ValidationQueue.h"

#include "platform/controls/Control.h"
#include "platform/display/Stage.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/UncaughtErrors.h"

namespace gearwick {

namespace {

/// Controls that keep invalidating each other go on in the next frame, instead of freezing this one.
constexpr int MAX_ROUNDS = 32;

// Counts the ancestors: 0 without a parent, 2 for a grandchild of the root.
int depthOf(const DisplayObject& object) {
    int depth = 0;
    for (const Sprite* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
        ++depth;
    return depth;
}

} // namespace

ValidationQueue::ValidationQueue() {
    stage().addEventListener(Stage::VALIDATE, lifetime(), [this] { run(); });
}

void ValidationQueue::add(Control& control) {
    static PerRun<std::shared_ptr<ValidationQueue>> instance;
    if (!*instance)
        instance = std::make_shared<ValidationQueue>();
    (*instance)->m_waiting.push_back(sharedFrom(&control));
    stage().requestValidation();
}

void ValidationQueue::run() {
    for (int round = 0; round < MAX_ROUNDS && !(m_waiting.empty() && m_round.empty()); ++round) {
        if (m_round.empty())
            startRound();
        while (!m_round.empty()) {
            const auto control = m_round.back().lock();
            // Removed before validate(), so a nested run() goes on with the next control.
            m_round.pop_back();
            if (!control)
                continue;
            // Cleared before validate(), so that a mark set during it survives.
            control->m_queued = false;
            if (control->isOnStage())
                guarded([&] { control->validate(); });
        }
    }
}

void ValidationQueue::startRound() {
    std::vector<std::pair<int, std::weak_ptr<Control>>> byDepth;
    for (auto& entry : std::exchange(m_waiting, {})) {
        if (const auto control = entry.lock())
            byDepth.emplace_back(depthOf(*control), std::move(entry));
    }
    std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });
    // run() takes from the back, so depths 0, 1, 2 are stored as 2, 1, 0. Controls of equal depth
    // keep the order in which they were added.
    for (auto entry = byDepth.rbegin(); entry != byDepth.rend(); ++entry)
        m_round.push_back(std::move(entry->second));
}

} // namespace gearwick
