#include "model/core/images/OpenLoadCap.h"

#include "platform/runtime/PerRun.h"
#include "platform/runtime/pictures/PictureMemory.h"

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
        noteMovement();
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
        if (m_isFull) {
            noteMovement();
            m_heldBefore = pictureMemory().held();
            timers().repeatCall(m_quietWait.renew(), QUIET_CHECK_INTERVAL, [this] { checkQuiet(); });
        }
        start();
    }
}

void OpenLoadCap::noteMovement() {
    m_quietSince = timers().now();
}

void OpenLoadCap::checkQuiet() {
    // Bytes that arrive for a picture download are movement, as are those that a load gives back when it ends.
    if (const qint64 held = pictureMemory().held(); held != std::exchange(m_heldBefore, held))
        return noteMovement();
    if (timers().now() - m_quietSince < QUIET_BATCH_WAIT || m_letGoCount + m_openCount > maxLetGoCount)
        return;
    m_quietWait.cancel();
    ++m_batch;
    m_letGoCount += std::exchange(m_openCount, 0);
    m_isFull = false;
    startWaitingLoads();
}

} // namespace gearwick
