#include "model/core/images/OpenLoadCap.h"

#include "platform/runtime/PerRun.h"
#include "platform/runtime/UncaughtErrors.h"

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

void OpenLoadCap::open(Callback<void()> start, Callback<void()> giveUp) {
    m_waiting.push_back({std::move(start), std::move(giveUp)});
    startWaitingLoads();
}

void OpenLoadCap::close(Batch batch) {
    if (batch != m_batch) {
        --m_letGoCount;
        if (const auto letGo = m_letGo.find(batch); letGo != m_letGo.end() && --letGo->second.openCount <= 0)
            m_letGo.erase(letGo);
        if (m_letGo.empty()) {
            m_stallWait.cancel();
            m_isStallTimed = false;
        }
        return;
    }
    if (--m_openCount > 0) {
        noteMovement();
        return;
    }
    m_isFull = false;
    m_giveUps.clear();
    m_quietWait.cancel();
    startWaitingLoads();
}

void OpenLoadCap::moved(Batch batch) {
    if (batch == m_batch)
        noteMovement();
}

void OpenLoadCap::startWaitingLoads() {
    while (!m_isFull && !m_waiting.empty()) {
        Load load = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (!load.start)
            continue;
        m_isFull = ++m_openCount >= maxCountLoader;
        if (m_isFull) {
            noteMovement();
            timers().repeatCall(m_quietWait.renew(), QUIET_CHECK_INTERVAL, [this] { checkQuiet(); });
        }
        // A batch that never fills may see loads come and go for as long as the app runs.
        if (m_giveUps.size() >= std::size_t{2} * maxCountLoader)
            std::erase_if(m_giveUps, [](const Callback<void()>& giveUp) { return !giveUp; });
        if (load.giveUp)
            m_giveUps.push_back(std::move(load.giveUp));
        load.start();
    }
}

void OpenLoadCap::noteMovement() {
    m_quietSince = timers().now();
}

void OpenLoadCap::checkQuiet() {
    const Seconds quietFor = timers().now() - m_quietSince;
    if (quietFor < QUIET_BATCH_WAIT || m_letGoCount + m_openCount > maxLetGoCount)
        return;
    m_quietWait.cancel();
    // The first batch of a stall sets its time-out; the loads of this batch wait on the same stall.
    if (!m_isStallTimed) {
        m_isStallTimed = true;
        timers().delayCall(m_stallWait.renew(), STALL_TIME_OUT - quietFor, [this] { giveUpStalledLoads(); });
    }
    m_letGo[m_batch] = {.openCount = m_openCount, .giveUps = std::exchange(m_giveUps, {})};
    ++m_batch;
    m_letGoCount += std::exchange(m_openCount, 0);
    m_isFull = false;
    startWaitingLoads();
}

void OpenLoadCap::giveUpStalledLoads() {
    m_isStallTimed = false;
    std::vector<Callback<void()>> giveUps;
    for (auto& [batch, letGo] : m_letGo)
        std::ranges::move(std::exchange(letGo.giveUps, {}), std::back_inserter(giveUps));
    // Each load that gives up closes, which may start others.
    const auto pin = lifetime().pin();
    for (const Callback<void()>& giveUp : giveUps)
        guarded([&] { giveUp(); });
}

} // namespace gearwick
