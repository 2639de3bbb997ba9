#pragma once

#include <QImage>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

namespace gearwick {

/// What outside pictures may hold in memory at once: the bytes of picture downloads under way, and decoded pictures
/// from the moment their pixels are taken until they are settled (have become a texture) or are let go. Get it from
/// pictureMemory(). Safe on any thread.
///
/// Of the budget, downloads may fill all; decoded pictures may fill all but DOWNLOAD_SHARE, so that a burst of decoding
/// never fails a download. A decoding that finds no room waits on its worker until uploads make some. A picture larger
/// than its share waits until no other decoded picture is held, and is then let in alone.
class PictureMemory {
public:
    static constexpr qint64 BUDGET = qint64{256} << 20;
    /// What decoded pictures leave to downloads.
    static constexpr qint64 DOWNLOAD_SHARE = qint64{64} << 20;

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
        Share(PictureMemory* memory, qint64 bytes, bool decoded)
            : m_memory(memory), m_bytes(bytes), m_decoded(decoded) {}

        PictureMemory* m_memory = nullptr;
        qint64 m_bytes = 0;
        bool m_decoded = false;
    };

    explicit PictureMemory(qint64 budget = BUDGET, qint64 downloadShare = DOWNLOAD_SHARE)
        : m_budget(budget), m_downloadShare(downloadShare) {}

    /// An empty share for a download, to be grown as its bytes arrive.
    Share forDownload() { return {this, 0, false}; }
    /// Waits until the decoded pictures leave room for `bytes`. Call it on a worker only.
    Share forDecoding(qint64 bytes);

    /// `picture` with its pixels, which keep `share` until the last copy of them goes or settle() is called.
    static QImage adopt(QImage picture, Share share);
    /// The picture has left the road to the screen: its pixels no longer count, though they may live on.
    void settle(const QImage& picture);

    /// Lets every decoding that waits now go on at once, as a worker pool that stops needs.
    void interruptWaits();

    /// Bytes held now, and the most held since resetHighWater().
    [[nodiscard]] qint64 held() const;
    [[nodiscard]] qint64 highWater() const;
    void resetHighWater();

private:
    struct Adopted;

    bool change(qint64 bytes, bool decoded, bool waits);

    const qint64 m_budget;
    const qint64 m_downloadShare;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    qint64 m_decoded = 0;
    qint64 m_downloading = 0;
    qint64 m_highWater = 0;
    int m_interruptions = 0;
    /// The shares of adopted pictures, by their pixels.
    std::map<const uchar*, std::shared_ptr<Share>> m_adopted;
};

PictureMemory& pictureMemory();

} // namespace gearwick
