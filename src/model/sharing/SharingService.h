#pragma once

#include "platform/mvc/Proxy.h"

#include <QImage>

namespace gearwick {

/// A social network on which a picture can be posted with a message. Its access token is kept in memory only, until the
/// run ends or a request fails.
class SharingService : public Proxy {
public:
    /// Gets an access token through the system browser, unless one is held, and sends SHARING_READY or
    /// SHARING_PREPARING_ERROR. Nothing follows when the user refuses or never comes back, so nothing may wait for it.
    virtual void prepare() = 0;
    /// Stamps the watermark into `picture` and posts it; the picture is not needed after the call. Sends
    /// SHARING_PHOTO_UPLOADED or SHARING_PHOTO_UPLOADING_ERROR, never inside the call. Call it once per SHARING_READY.
    virtual void sharePhoto(const QString& message, QImage& picture) = 0;
    /// Closes the picture's upload, where the network allows that. A closed upload sends no notification.
    virtual void endUpload() {}

    /// The watermark, at its own pixel size.
    QImage logoBitmap;
    /// The content scale, by which the watermark grows.
    int screenScale = 1;

protected:
    using Proxy::Proxy;

    /// Leaves for the authorisation page `url`. The browser's return is read as the hand-off `typeOfSN`. When the
    /// browser does not take the page, the preparation fails at once.
    static void authorizeInBrowser(const QString& typeOfSN, const QString& url);
    /// Stamps `picture` at once, and encodes it without holding up the frames.
    void stampAndEncode(QImage& picture, const Callback<void(const QByteArray& png)>& done) const;
};

} // namespace gearwick
