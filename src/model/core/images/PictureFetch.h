#pragma once

#include "model/core/images/CappedLoad.h"
#include "platform/runtime/pictures/PictureCodec.h"

namespace gearwick {

class MaterialGwkProvider;
class PersistentImageProvider;

/// The road of one picture at a time from its source to its bytes, and on to its pixels: what image views and picture
/// jobs have in common. Reading, descrambling and decoding happen on worker threads.
class PictureFetch {
public:
    enum class Origin {
        /// The cache file when there is one, else the network.
        Anywhere,
        /// The network, unless the picture is a cached frame of a packed file, which is too large to fetch twice.
        Network,
        Cache,
    };

    struct Decoding {
        bool descramble = false;
        /// Below 1, the picture is scaled down by this factor.
        double scale = 1;
        /// A picture of more pixels is no picture.
        qint64 maxPixels = MAX_PICTURE_PIXELS;
        /// Whether the picture goes on to a texture, which settles its memory.
        bool waitsForTexture = false;
        /// When set, the bytes are written to this file on a worker first, and decoded once it is written (or the
        /// write has failed, which is reported as every failed picture write is).
        QString cacheFirstTo;
    };

    /// `owner` is the object that this fetch is a member of.
    PictureFetch(const Lifetime& owner, std::shared_ptr<OpenLoadCap> cap);
    ~PictureFetch() { cancel(); }

    /// Cancels what is under way and gets the source's bytes. `done` is called once, never inside this call. By then
    /// the record of a packed frame has its offset.
    void load(const std::shared_ptr<PersistentImageProvider>& source, Origin origin, CappedLoad::Handler done);

    /// Cancels what is under way and decodes the source's bytes. When they are no picture, `done` gets a null one and
    /// the cache file is removed, so that the next load downloads it again.
    void decode(const std::shared_ptr<PersistentImageProvider>& source, const StoredPicture& stored, Decoding decoding,
                Callback<void(const QImage& picture)> done);

    /// No call follows.
    void cancel();

private:
    void loadPackedFrame(const PersistentImageProvider& frame, Origin origin, CappedLoad::Handler done);
    void decodeNow(const std::shared_ptr<PersistentImageProvider>& source, const StoredPicture& stored,
                   const Decoding& decoding, Callback<void(const QImage& picture)> done);
    void waitForPack(int frameIndex, CappedLoad::Handler done);

    std::shared_ptr<OpenLoadCap> m_cap;
    Scope m_scope;
    CappedLoad m_load;
    std::shared_ptr<MaterialGwkProvider> m_pack;
};

} // namespace gearwick
