/*
 * Provides the steps that sharing services have in common: handing the login to the browser, and
 * stamping and encoding the picture.
 */
#include "model/sharing/SharingService.h"

#include "model/Notifications.h"
#include "model/core/images/ImageWatermarker.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/pictures/PictureCodec.h"

namespace gearwick {

namespace {

/// The content scale at which the watermark would keep its own size.
constexpr double LOGO_SCALE = 8;

} // namespace

// Only a refusal is reported here. After a successful hand-off nothing is sent, and the outcome
// has to arrive by another way.
void SharingService::authorizeInBrowser(const QString& typeOfSN, const QString& url) {
    auto& users = retrieveProxy<UsersProxy>();
    if (!users.handOffToBrowser(users.beginHandOff(typeOfSN, url)))
        sendNotification(Notifications::SHARING_PREPARING_ERROR, users.handOffRefusal());
}

void SharingService::stampAndEncode(QImage& picture, const Callback<void(const QByteArray&)>& done) const {
    // A screen scale of 2 draws the logo at 2 / 8 = 0.25.
    ImageWatermarker::addWatermark(picture, logoBitmap, screenScale / LOGO_SCALE);
    // The task holds its own QImage, which shares the pixels until one side writes, so the caller
    // may drop or change the picture meanwhile.
    runtime().workers().run(
        done.lifetime(), [picture] { return encodePng(picture); }, done);
}

} // namespace gearwick
