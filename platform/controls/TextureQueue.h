#pragma once

#include "platform/runtime/Callback.h"

#include <QtGlobal>

#include <deque>

namespace gearwick {

/// Spreads the making of textures over frames, in the order of asking, so that a burst of pictures stalls none of them.
class TextureQueue : public LifetimeOwner {
public:
    /// A frame makes textures until it has passed this many bytes.
    static constexpr qsizetype BYTES_PER_FRAME = qsizetype{8} << 20;

    /// Calls `makeTexture`, for a picture of `bytes`, in one of the next frames.
    static void add(qsizetype bytes, Callback<void()> makeTexture);

private:
    struct Job {
        qsizetype bytes;
        Callback<void()> makeTexture;
    };

    void runFrame();

    std::deque<Job> m_jobs;
    Scope m_frames{lifetime()};
};

} // namespace gearwick
