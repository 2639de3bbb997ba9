#pragma once

#include "model/core/ServiceProxy.h"
#include "platform/runtime/http/HttpLoader.h"

class QImage;

namespace gearwick {

class CarBackground;

/// Lists the scene backgrounds, and uploads and deletes the user's own.
class CarBackgroundsProxy : public ServiceProxy {
public:
    static constexpr auto NAME = "CarBackgroundsProxy";

    explicit CarBackgroundsProxy(std::shared_ptr<HttpClient> httpClient) : ServiceProxy(NAME, std::move(httpClient)) {}

    /// Sends CAR_BACKGROUNDS_LOADED or CAR_BACKGROUNDS_LOADING_FAILED. `userId` is empty without a user. Unless
    /// `refresh` is set, a cached list is sent before this call returns, whichever user it was loaded for.
    void loadBackgrounds(const QString& userId, bool refresh = false);

    /// Sends CAR_BACKGROUND_UPLOADED or CAR_BACKGROUND_UPLOADING_FAILED. One upload runs at a time.
    void upload(const QImage& bitmapData);
    /// Stops a running upload, and sends nothing.
    void cancelUploading();

    /// Sends CAR_BACKGROUND_DELETED or CAR_BACKGROUND_DELETION_FAILED.
    void deleteBackground(const CarBackground& carBackground);

private:
    void sendPhoto(const QByteArray& jpeg);

    Scope m_encoding{lifetime()};
    HttpLoader m_upload;
};

} // namespace gearwick
