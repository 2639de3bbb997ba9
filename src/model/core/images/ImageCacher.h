#pragma once

#include "model/core/images/PictureFetch.h"

namespace gearwick {

/// One picture job: it downloads a picture into the cache, or decodes a cached one. Unless it is cancelled it ends in
/// one call of `completeHandler`, `bitmapLoadedHandler` or `errorHandler`, never inside load(), and can then be used
/// again.
class ImageCacher final : public LifetimeOwner {
public:
    using Handler = Callback<void(ImageCacher& job)>;

    ImageCacher();

    void load();
    /// No call follows.
    void cancel();

    /// Goes on with bytes that came from elsewhere. `fileName` is the name they are scrambled with, if not the URL's.
    void performBytesAfterDownloading(const QByteArray& bytes, const QString& fileName = {});

    std::shared_ptr<PersistentImageProvider> persistentImageProvider;
    /// A label for the owner's use.
    QString source;
    /// Download the picture and write it to its cache file, as it came. Bytes that do not begin as a picture does, once
    /// descrambled, count as a failed download and are not written.
    bool cache = false;
    /// Descramble and decode the picture. A `bitmapLoadedHandler` alone has it decoded as it is.
    bool decryptAndLoad = false;
    /// Whether a failure is an error; otherwise it counts as done.
    bool important = true;

    Handler completeHandler;
    Handler errorHandler;
    /// The cache file was not written. `completeHandler` follows, unless this handler cancels the job.
    Handler cachingErrorHandler;
    Callback<void(const QImage& picture)> bitmapLoadedHandler;

private:
    void process(const StoredPicture& stored);
    /// Writes on a worker, and goes on when the file is on disk.
    void save(const StoredPicture& stored);
    void finish(const StoredPicture& stored);
    void decode(const StoredPicture& stored);
    void fail();

    Scope m_job{lifetime()};
    PictureFetch m_fetch;
};

} // namespace gearwick
