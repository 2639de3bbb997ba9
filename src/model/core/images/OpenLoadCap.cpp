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

void OpenLoadCap::close(Batch batch) {
    if (batch != m_batch) {
        --m_letGoCount;
        return;
    }
    if (--m_openCount > 0) {
        if (m_isFull)
            waitForQuiet();
        return;
    }
    m_isFull = false;
    m_quietWait.cancel();
    startWaitingLoads();
}

void OpenLoadCap::startWaitingLoads() {
    while (!m_isFull && !m_waiting.empty()) {
        const auto start = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (!start)
            continue;
        m_isFull = ++m_openCount >= maxCountLoader;
        if (m_isFull)
            waitForQuiet();
        start();
    }
}

void OpenLoadCap::waitForQuiet() {
    timers().delayCall(m_quietWait.renew(), QUIET_BATCH_WAIT, [this] { letBatchGo(); });
}

void OpenLoadCap::letBatchGo() {
    if (!m_isFull)
        return;
    if (m_letGoCount + m_openCount > maxCountLoader) {
        waitForQuiet();
        return;
    }
    ++m_batch;
    m_letGoCount += std::exchange(m_openCount, 0);
    m_isFull = false;
    startWaitingLoads();
}

} // namespace gearwick
