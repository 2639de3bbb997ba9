/*
 * Takes a photo through picking, checking and cropping to the backgrounds proxy. The gallery and
 * the worker pool answer later, and both steps run under m_step, which each start renews and
 * cancel() ends.
 */
#include "view/settings/BackgroundUpload.h"

#include "model/cars/BackgroundPhoto.h"
#include "model/cars/CarBackgroundsProxy.h"
#include "model/core/http/HttpClient.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/devices/Gallery.h"
#include "view/components/core/AlertView.h"
#include "view/components/tuning/settings/TuningSettingsPopUp.h"

namespace gearwick {

namespace {

QRect pixelBoundsOf(const DisplayObject& object) {
    // Stage units become device pixels: at a scale of 2, a button at (10, 20) sized 100x40 becomes
    // (20, 40) sized 200x80.
    const double scale = stage().contentScale();
    return QTransform::fromScale(scale, scale).mapRect(object.boundsIn(nullptr)).toRect();
}

QString sizeRuleText() {
    const QSize size = BackgroundPhoto::uploadSize();
    return AlertView::language().translate("mob_saving", "imageSizeValidation") +
           QString(" %1x%2.").arg(size.width()).arg(size.height());
}

} // namespace

void BackgroundUpload::pickFromGallery() {
    if (!runtime().gallery().canBrowse()) {
        AlertView::showBox("Browsing in camera roll is not supported.");
        return;
    }
    runtime().gallery().pickPicture(pixelBoundsOf(m_popUp->uploadBackgroundButton()),
                                    {m_step.renew(), [this](const PickResult& pick) { takePick(pick); }});
}

// Checks no size itself; that is done in takePick(), for gallery pictures only.
void BackgroundUpload::upload(QImage photo) {
    m_popUp->enterUploadingState();
    // The photo and the target size are captured by value, so the worker needs nothing from this
    // object. The second function receives the cropped picture.
    runtime().workers().run(
        m_step.renew(),
        [photo = std::move(photo), size = BackgroundPhoto::uploadSize()] {
            return BackgroundPhoto::coverCrop(photo, size);
        },
        [](const QImage& picture) {
            HttpClient::saveTestFile("bitmap2.png", picture);
            retrieveProxy<CarBackgroundsProxy>().upload(picture);
        });
}

void BackgroundUpload::cancel() {
    // The photo may still be in a local step or already with the proxy, so both are stopped.
    m_step.cancel();
    retrieveProxy<CarBackgroundsProxy>().cancelUploading();
}

void BackgroundUpload::takePick(const PickResult& pick) {
    // A cancelled pick, or one that arrives while the pop-up is closing, is dropped without a
    // message.
    if (pick.status == PickResult::Status::Cancelled || m_popUp->isClosing())
        return;
    if (pick.status == PickResult::Status::Undecodable)
        AlertView::showBox("Could not load selected image.");
    else if (!BackgroundPhoto::isLargeEnough(pick.picture))
        AlertView::showBox(sizeRuleText());
    else
        upload(pick.picture);
}

} // namespace gearwick
