#pragma once

#include "platform/runtime/http/ByteBudget.h"

#include <QImage>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace gearwick {

/// What outside pictures may hold in memory at once: the bytes of picture downloads from their first byte until their
/// decoding takes over, and decoded pictures from the moment their pixels are taken until they are settled (have
/// become a texture) or are let go. Get it from pictureMemory(). Safe on any thread.
///
/// Of the budget, downloads may fill all; decoded pictures may fill all but DOWNLOAD_SHARE, so that a burst of decoding
/// never fails a download. A decoding that finds no room waits on its worker until uploads make some. While no other
/// decoded picture is held, a decoding goes on at once, however large, so that the downloads that wait for it never
/// hold it back for good.
///
/// The textures made from outside pictures have a budget of their own, TEXTURE_BUDGET, for as long as they are shown;
/// a picture that finds no room there is not shown.
class PictureMemory final : public ByteBudget {
public:
    static constexpr qint64 BUDGET = qint64{256} << 20;
    /// What decoded pictures leave to downloads.
    static constexpr qint64 DOWNLOAD_SHARE = qint64{64} << 20;
    static constexpr qint64 TEXTURE_BUDGET = qint64{256} << 20;

    /// Bytes taken from the budget, given back when the share is destroyed or shrinks.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { release(); }

        [[nodiscard]] qint64 bytes() const { return m_bytes; }
        /// Of a download: grows or shrinks the share to `bytes` if the budget has room, and never waits. False, with
        /// the share as it was, when it has none.
        [[nodiscard]] bool resize(qint64 bytes);
        /// Gives all bytes back.
        void release() { (void)resize(0); }

    private:
        friend class PictureMemory;
        enum class Kind { Download, Decoded, Texture };
        Share(PictureMemory* memory, qint64 bytes, Kind kind) : m_memory(memory), m_bytes(bytes), m_kind(kind) {}

        PictureMemory* m_memory = nullptr;
        qint64 m_bytes = 0;
        Kind m_kind = Kind::Download;
    };

    explicit PictureMemory(qint64 budget = BUDGET, qint64 downloadShare = DOWNLOAD_SHARE,
                           qint64 textureBudget = TEXTURE_BUDGET)
        : m_budget(budget), m_downloadShare(downloadShare), m_textureBudget(textureBudget) {}

    /// An empty share for a download, to be grown as its bytes arrive.
    Share forDownload() { return {this, 0, Share::Kind::Download}; }
    /// Of downloads, which count from their first byte until their decoding takes over, or they are let go.
    [[nodiscard]] bool claim(qint64 bytes) override { return change(bytes, Share::Kind::Download, false); }
    /// Waits until the decoded pictures leave room for `bytes`. Call it on a worker only.
    Share forDecoding(qint64 bytes);
    /// For the texture of a decoded picture, as long as it is shown; nothing when the textures have no room for it.
    std::optional<Share> forTexture(qint64 bytes);

    /// `picture` with its pixels, which keep `share` until the last copy of them goes or settle() is called.
    static QImage adopt(QImage picture, Share share);
    /// The picture has left the road to the screen: its pixels no longer count, though they may live on.
    void settle(const QImage& picture);

    /// Lets every decoding that waits now go on at once, as a worker pool that stops needs.
    void interruptWaits();

    /// Bytes held now by downloads and decoded pictures, and the most held since resetHighWater().
    [[nodiscard]] qint64 held() const;
    /// Bytes held now by textures.
    [[nodiscard]] qint64 textures() const;
    [[nodiscard]] qint64 highWater() const;
    void resetHighWater();

private:
    struct Adopted;

    bool change(qint64 bytes, Share::Kind kind, bool waits);

    const qint64 m_budget;
    const qint64 m_downloadShare;
    const qint64 m_textureBudget;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    qint64 m_decoded = 0;
    qint64 m_downloading = 0;
    qint64 m_textures = 0;
    qint64 m_highWater = 0;
    int m_interruptions = 0;
    /// The shares of adopted pictures, by their pixels.
    std::map<const uchar*, std::shared_ptr<Share>> m_adopted;
};

PictureMemory& pictureMemory();

} // namespace gearwick
