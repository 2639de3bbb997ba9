#pragma once

#include "model/sharing/SharingService.h"
#include "model/sharing/facebook/FacebookGraph.h"

namespace gearwick {

/// Posts pictures on the user's Facebook timeline. With a token held, prepare() sends SHARING_READY inside the call.
class SharingProxy : public SharingService {
public:
    static constexpr auto NAME = "SharingProxy";

    SharingProxy() : SharingService(NAME) {}

    /// The page on which the user allows posting.
    [[nodiscard]] static QString FB_URL_AUTH();

    void prepare() override;
    /// The browser has come back with a token; an empty one fails the preparation.
    void finish_autorize(const QString& access_token);
    void sharePhoto(const QString& message, QImage& picture) override;

    /// What the application supplies to show a lasting toast. It answers with the way to hide that toast.
    Callback<Callback<void()>(const QString& text)> showLastingToast;

private:
    void post(const QString& message, const QByteArray& png);
    void finishPost(bool success);

    QString m_accessToken;
    FacebookGraph m_graph;
    Callback<void()> m_hideLoadingToast;
};

} // namespace gearwick
