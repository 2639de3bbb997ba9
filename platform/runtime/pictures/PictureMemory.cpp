/*
 * Keeps count of the bytes that downloads, decoded pictures and textures hold, and refuses or
 * delays requests that find no room. The counts go up and down in change(), under one mutex; a
 * Share remembers what it took and returns it the same way. adopt() ties a share to a picture's
 * pixels, and settle() finds it again by their address to return the bytes early. Code that holds
 * the mutex must not release a share, since that locks it again.
 */
#include "platform/runtime/pictures/PictureMemory.h"

#include <algorithm>

namespace gearwick {

// The source is left without memory or bytes, so its destructor returns nothing a second time.
PictureMemory::Share::Share(Share&& other) noexcept
    : m_memory(std::exchange(other.m_memory, nullptr)), m_bytes(std::exchange(other.m_bytes, 0)), m_kind(other.m_kind) {
}

PictureMemory::Share& PictureMemory::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        // Returns the old bytes first; overwriting the fields would leave them counted for good.
        release();
        m_memory = std::exchange(other.m_memory, nullptr);
        m_bytes = std::exchange(other.m_bytes, 0);
        m_kind = other.m_kind;
    }
    return *this;
}

bool PictureMemory::Share::resize(qint64 bytes) {
    if (!m_memory || bytes == m_bytes)
        return true;
    // Only the difference is asked for: going from 48 to 12 passes -36, which always succeeds,
    // while growth may be refused.
    if (!m_memory->change(bytes - m_bytes, m_kind, false))
        return false;
    m_bytes = bytes;
    return true;
}

PictureMemory::Share PictureMemory::forDecoding(qint64 bytes) {
    change(bytes, Share::Kind::Decoded, true);
    return {this, bytes, Share::Kind::Decoded};
}

std::optional<PictureMemory::Share> PictureMemory::forTexture(qint64 bytes) {
    if (!change(bytes, Share::Kind::Texture, false))
        return std::nullopt;
    return Share(this, bytes, Share::Kind::Texture);
}

bool PictureMemory::change(qint64 bytes, Share::Kind kind, bool waits) {
    std::unique_lock lock(m_mutex);
    qint64& counter = kind == Share::Kind::Texture   ? m_textures
                      : kind == Share::Kind::Decoded ? m_decoded
                                                     : m_downloading;
    if (bytes <= 0) {
        counter += bytes;
        m_released.notify_all();
        return true;
    }
    const auto hasRoom = [&] {
        switch (kind) {
        case Share::Kind::Download:
            return m_decoded + m_downloading + bytes <= m_budget;
        // With the default 256 MiB budget and 64 MiB download share, decoded pictures share at
        // most 192 MiB: with 150 held, 50 more must wait even when nothing is downloading.
        case Share::Kind::Decoded:
            // Within the one budget with the downloads, or alone. Uploads always make room in the end, and finished
            // downloads only once they are decoded.
            return m_decoded == 0 ||
                   (m_decoded + m_downloading + bytes <= m_budget && m_decoded + bytes <= m_budget - m_downloadShare);
        case Share::Kind::Texture:
            return m_textures + bytes <= m_textureBudget;
        }
        return false;
    };
    // An interrupted wait goes on without room and its bytes still count, so the total can pass
    // the budget.
    if (waits)
        m_released.wait(lock, [&, since = m_interruptions] { return hasRoom() || m_interruptions != since; });
    else if (!hasRoom())
        return false;
    counter += bytes;
    m_highWater = std::max(m_highWater, m_decoded + m_downloading);
    return true;
}

/// Keeps the decoded picture, and with it its pixels, until the last picture that shows them is gone.
struct PictureMemory::Adopted {
    QImage picture;
    std::shared_ptr<Share> share;
};

QImage PictureMemory::adopt(QImage picture, Share share) {
    PictureMemory* memory = share.m_memory;
    if (picture.isNull() || !memory)
        return picture;
    auto* adopted = new Adopted{std::move(picture), std::make_shared<Share>(std::move(share))};
    // bits() detaches the pixels from other copies, so this address belongs to this block alone
    // and can serve as the key.
    uchar* pixels = adopted->picture.bits();
    const auto release = [](void* info) {
        auto* const block = static_cast<Adopted*>(info);
        PictureMemory* const owner = block->share->m_memory;
        if (owner) {
            const std::scoped_lock lock(owner->m_mutex);
            // Erased before the pixels are freed, so that a new picture at the same address never
            // meets the old entry.
            owner->m_adopted.erase(block->picture.constBits());
        }
        // After the lock, since giving the share back takes it too.
        delete block;
    };
    {
        const std::scoped_lock lock(memory->m_mutex);
        memory->m_adopted[pixels] = adopted->share;
    }
    const QImage& kept = adopted->picture;
    return {pixels, kept.width(), kept.height(), kept.bytesPerLine(), kept.format(), release, adopted};
}

void PictureMemory::settle(const QImage& picture) {
    std::shared_ptr<Share> share;
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto found = m_adopted.find(picture.constBits()); found != m_adopted.end())
            share = found->second;
    }
    // Outside the lock, which release() takes. The share then holds 0 bytes, so its destruction
    // returns nothing more.
    if (share)
        share->release();
}

void PictureMemory::interruptWaits() {
    const std::scoped_lock lock(m_mutex);
    // A count, not a flag: it ends the waits that began before it, and later ones wait as usual.
    ++m_interruptions;
    m_released.notify_all();
}

qint64 PictureMemory::held() const {
    const std::scoped_lock lock(m_mutex);
    return m_decoded + m_downloading;
}

qint64 PictureMemory::textures() const {
    const std::scoped_lock lock(m_mutex);
    return m_textures;
}

qint64 PictureMemory::highWater() const {
    const std::scoped_lock lock(m_mutex);
    return m_highWater;
}

void PictureMemory::resetHighWater() {
    const std::scoped_lock lock(m_mutex);
    m_highWater = m_decoded + m_downloading;
}

PictureMemory& pictureMemory() {
    static PictureMemory memory;
    return memory;
}

} // namespace gearwick
