#pragma once

#include "model/sharing/SharingService.h"
#include "model/sharing/vk/APIConnection.h"
#include "platform/runtime/http/HttpLoader.h"

#include <optional>

namespace gearwick {

/// Posts pictures on the user's VK wall. Every preparation asks VK where the next picture is to be uploaded.
class SharingVkProxy : public SharingService {
public:
    static constexpr auto NAME = "SharingVkProxy";
    /// The body of this service's SHARING_READY.
    static constexpr auto TITLE = "VK";

    SharingVkProxy() : SharingService(NAME) {}

    /// The page on which the user allows posting.
    [[nodiscard]] static QString VK_URL_AUTH();
    /// Signing in asks for the same rights.
    [[nodiscard]] static QString VK_URL_LOGIN() { return VK_URL_AUTH(); }

    void prepare() override;
    /// The browser has come back with a token.
    void finish_autorize(const QString& user_id, const QString& access_token);
    void sharePhoto(const QString& message, QImage& picture) override;
    /// Once the picture is uploaded, the post runs on and still ends in its notification.
    void endUpload() override;

private:
    void askForUploadUrl();
    void upload(const QByteArray& png);
    void savePhoto(const HttpResponse& uploaded);
    void postOnWall(const QJsonValue& savedPhotos);
    void callForPost(const QString& method, FormFields params, std::function<void(const QJsonValue&)> onComplete);

    void failPreparing();
    void failPosting();
    void forgetToken();

    QString m_userId;
    QString m_accessToken;
    QString m_urlForUpload;
    QString m_message;
    std::optional<APIConnection> m_vk;
    Scope m_preparation{lifetime()};
    Scope m_encoding{lifetime()};
    HttpLoader m_upload;
};

} // namespace gearwick
