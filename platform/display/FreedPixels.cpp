#include "platform/display/FreedPixels.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"

namespace gearwick {

namespace {

/// Below this, what the allocator keeps is not worth a walk through its pools.
constexpr qsizetype WORTH_RETURNING = qsizetype{16} << 20;
/// A burst is over when nothing more has been freed for this long.
constexpr Seconds QUIET = 200ms;

struct Freed : LifetimeOwner {
    qsizetype bytes = 0;
    Scope wait{lifetime()};
};

} // namespace

void noteFreedPixels(qsizetype bytes) {
    static PerRun<std::shared_ptr<Freed>> freed;
    if (!*freed)
        freed = std::make_shared<Freed>();
    Freed& pending = **freed;
    pending.bytes += bytes;
    if (pending.bytes < WORTH_RETURNING || !hasStage())
        return;
    timers().delayCall(pending.wait.renew(), QUIET, [&pending] {
        pending.bytes = 0;
        runtime().workers().returnFreedMemory(runtime().lifetime());
    });
}

} // namespace gearwick
