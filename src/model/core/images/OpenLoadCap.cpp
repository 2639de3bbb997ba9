#include "model/core/images/OpenLoadCap.h"

#include "platform/runtime/PerRun.h"

namespace gearwick {

namespace {

PerRun<std::shared_ptr<OpenLoadCap>> viewsCap;
PerRun<std::shared_ptr<OpenLoadCap>> jobsCap;

std::shared_ptr<OpenLoadCap> madeOnFirstUse(std::shared_ptr<OpenLoadCap>& cap) {
    if (!cap)
        cap = std::make_shared<OpenLoadCap>();
    return cap;
}

} // namespace

std::shared_ptr<OpenLoadCap> OpenLoadCap::ofViews() {
    return madeOnFirstUse(*viewsCap);
}

std::shared_ptr<OpenLoadCap> OpenLoadCap::ofJobs() {
    return madeOnFirstUse(*jobsCap);
}

void OpenLoadCap::open(Callback<void()> start) {
    m_waiting.push_back(std::move(start));
    startWaitingLoads();
}

void OpenLoadCap::close() {
    if (--m_openCount > 0)
        return;
    m_isFull = false;
    startWaitingLoads();
}

void OpenLoadCap::startWaitingLoads() {
    while (!m_isFull && !m_waiting.empty()) {
        const auto start = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (!start)
            continue;
        m_isFull = ++m_openCount >= maxCountLoader;
        start();
    }
}

} // namespace gearwick
