/*
 * Runs queued texture jobs from a frame callback that is registered only while jobs wait.
 */
#include "platform/controls/TextureQueue.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/UncaughtErrors.h"

namespace gearwick {

void TextureQueue::add(qsizetype bytes, Callback<void()> makeTexture) {
    static PerRun<std::shared_ptr<TextureQueue>> instance;
    if (!*instance)
        instance = std::make_shared<TextureQueue>();
    TextureQueue& queue = **instance;
    // Tested before the push, as only the first job of a batch registers the callback.
    if (queue.m_jobs.empty())
        clock().everyFrame(queue.m_frames.renew(), [&queue](Seconds) { queue.runFrame(); });
    queue.m_jobs.push_back({bytes, std::move(makeTexture)});
}

void TextureQueue::runFrame() {
    // The budget is checked between jobs: two of 6 MiB both run, and a third waits.
    for (qsizetype spent = 0; spent < BYTES_PER_FRAME && !m_jobs.empty();) {
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        if (job.makeTexture)
            spent += job.bytes;
        guarded(job.makeTexture);
    }
    if (m_jobs.empty())
        m_frames.cancel();
}

} // namespace gearwick
