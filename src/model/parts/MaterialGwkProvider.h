#pragma once

#include "model/core/images/CappedLoad.h"
#include "model/parts/PartMaterialImage.h"

#include <map>

namespace gearwick {

/// One packed file with several camera frames of a material. It downloads the file once for all who wait for one of its
/// frames, writes each frame to a cache file of its own and hands the frames out.
///
/// The download is its own, not a waiter's, so it goes on for as long as anyone waits.
class MaterialGwkProvider final : public LifetimeOwner {
public:
    enum class Step { None, Downloading, Downloaded };

    explicit MaterialGwkProvider(QString url) : m_url(std::move(url)) {}

    [[nodiscard]] const QString& url() const { return m_url; }
    [[nodiscard]] Step stepOfDownloading() const { return m_step; }

    /// Makes the record of a frame that the file's name lists. The records live inside this object, so whoever holds
    /// one of them keeps the whole pack alive.
    std::shared_ptr<PartMaterialImage> addFrame(int frameIndex);
    [[nodiscard]] const std::map<int, PartMaterialImage>& dicOfPartMaterialImages() const { return m_frames; }

    /// Has the file downloaded, unless that is under way. `waiter` is called once, never inside this call, and gets
    /// nothing when the download fails or the frame is not in it.
    void fetchFrame(int frameIndex, const std::shared_ptr<OpenLoadCap>& cap, CappedLoad::Handler waiter);
    /// Forgets the waiters whose lifetime has ended, and stops the download when none is left.
    void dropCancelledWaiters();

    /// Reads the downloaded file and answers every waiter. False when no download was expected, and when the file is
    /// refused or cut short; the frames before the cut still count. `downloaded` goes with every frame.
    bool decrypteGWKfile(const QByteArray& bytes, const std::shared_ptr<ByteClaim>& downloaded = {});

    /// A frame has been read back from its cache file: its record gets the offset in its entry name.
    void frameFoundInCache(int frameIndex, const QString& entryName);

    /// The entry names outlive the run, because a cached frame cannot be descrambled without its name.
    static void saveNameOfImage(const QString& entryName, const QString& nativePath);
    [[nodiscard]] static std::optional<QString> nameOfImageByNativePath(const QString& nativePath);

private:
    struct Waiter {
        int frameIndex;
        CappedLoad::Handler handler;
    };

    StoredPicture keepEntry(int frameIndex, const QString& name, const QByteArray& data,
                            const std::shared_ptr<ByteClaim>& downloaded);

    QString m_url;
    Step m_step = Step::None;
    std::map<int, PartMaterialImage> m_frames;
    std::vector<Waiter> m_waiters;
    CappedLoad m_download{lifetime()};
};

} // namespace gearwick
