#pragma once

#include "platform/runtime/http/HttpLoader.h"

class QImage;

namespace gearwick {

/// Downloads and decodes one plain picture at a time, past the cache. Destroying it cancels the download.
class XelBitmapDataLoader {
public:
    /// `picture` is null after any failure.
    using Handler = Callback<void(const QImage& picture, const QString& url)>;

    /// Cancels the download under way and starts this one. `complete` is called once, never inside this call.
    void download(const QString& url, Handler complete);
    /// No call follows.
    void cancel();

private:
    void decode(const QByteArray& bytes, std::shared_ptr<ByteClaim> downloaded);
    void finish(const QImage& picture);

    QString m_url;
    Handler m_complete;
    HttpLoader m_loader;
    Scope m_download;
};

} // namespace gearwick
