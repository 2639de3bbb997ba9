/*
 * Takes a series of pictures of the car, one per timer call, while a still picture covers the
 * view. The steps are planned at the start and worked off in order; then the view is uncovered,
 * the background is downloaded if there is one, and the callback gets the result. The result
 * object also marks a capture as running, from start() until completion or cancel().
 */
#include "view/components/cars/SnapshotCapture.h"

#include "model/cars/Car.h"
#include "model/cars/CarBackground.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "view/components/cars/CarFrameView.h"
#include "view/components/cars/CarTile.h"
#include "view/components/cars/CarTiles.h"
#include "view/components/cars/CarView.h"
#include "view/components/cars/SnapShotFramesContainer.h"

#include <QPainter>
#include <QScopeGuard>

namespace gearwick {

namespace {

constexpr Seconds STEP_TIME = 0.3s;
/// The pixels left of the layers' canvas, which centre it in the picture.
constexpr int LEFT_MARGIN = 52;
/// So many columns at the right edge are always transparent.
constexpr int CLEAR_STRIP_WIDTH = 50;

} // namespace

SnapshotCapture::SnapshotCapture(CarView& view, SnapShotFramesContainer& frames, const CarTiles& tiles)
    : m_view(view), m_frames(frames), m_tiles(tiles), m_capture(view.lifetime()) {}

void SnapshotCapture::start(Callback<void(const CarSnapshots&)> completed) {
    // A call during a running capture, its download included, is ignored, and its callback is
    // never called.
    if (m_result)
        return;
    m_result.emplace();
    m_completed = std::move(completed);
    const auto& background = m_view.car->selectedBackground;
    // Read once, before the steps are planned, so that the plan and the later download agree even
    // if another background is selected meanwhile.
    m_backgroundUrl = background ? std::optional(background->remoteUrl()) : std::nullopt;
    freezeView();
    planSteps();
    scheduleNextStep();
}

// The callback is not called after this. The steps are dropped too, or the next capture would
// begin with the leftovers.
void SnapshotCapture::cancel() {
    m_capture.cancel();
    m_backgroundLoader.cancel();
    m_steps.clear();
    m_result.reset();
    thawView();
}

void SnapshotCapture::planSteps() {
    for (const int index : FRAME_INDICES)
        m_steps.emplace_back([this, index] { m_result->frames.push_back(capture(index)); });
    // The frame is noted now, at planning, so turning the car during the capture does not change
    // which one is pictured.
    if (m_backgroundUrl)
        m_steps.emplace_back([this, index = m_view.currentFrame()] { m_result->currentFrame = capture(index); });
    m_steps.emplace_back([this] { m_result->withoutNeon = captureWithoutNeon(FRAME_INDICES.front()); });
}

void SnapshotCapture::scheduleNextStep() {
    // Each step waits for a call of its own, which leaves the application time to run between
    // pictures. Three steps take at least 0.9 s.
    clock().delayCall(m_capture.lifetime(), STEP_TIME, [this] {
        // The step runs from within the queue, so it may be removed only after it has returned.
        m_steps.front()();
        m_steps.pop_front();
        if (!m_steps.empty())
            return scheduleNextStep();
        thawView();
        fetchBackground();
    });
}

/// The still picture goes on top of the car view's host, so that the host's controls, faded back in while the capture
/// still runs, stay under it. It shows the car view's box as the host shows it, with whatever lies behind the car.
void SnapshotCapture::freezeView() {
    Sprite* host = m_view.parent();
    if (!host) {
        m_freezePicture = m_view.addNew<Image>(Texture::fromImage(m_view.copyToBitmap(), stage().contentScale()));
    } else {
        const int scale = stage().contentScale();
        const QRectF box = m_view.transform().mapRect(QRectF(QPointF(), m_view.actualSize()));
        // The box's corner is moved to the origin first and the scale applied after. With the box
        // at (20, 100) and a scale of 2, the host's point (30, 110) lands on pixel (20, 20).
        const QImage still =
            stage().drawToImage(*host, (box.size() * scale).toSize(),
                                QTransform::fromTranslate(-box.x(), -box.y()) * QTransform::fromScale(scale, scale));
        m_freezePicture = std::make_shared<Image>(Texture::fromImage(still, scale));
        m_freezePicture->setPosition(box.topLeft());
        host->addChild(m_freezePicture);
    }
    m_freezePicture->setTouchable(false);
    // The still had to be drawn while the frames were showing. Only their container is hidden, and
    // capture() draws the frame views one by one.
    m_frames.setVisible(false);
}

void SnapshotCapture::thawView() {
    // The exchange lets the picture be disposed of once, even when cancel() comes after the view
    // has been thawed.
    if (const auto picture = std::exchange(m_freezePicture, nullptr))
        picture->dispose();
    m_frames.setVisible(true);
}

QImage SnapshotCapture::capture(int frameIndex) const {
    // The transforms apply from left to right: a point at commonAX() comes to 0, is scaled, and
    // lands in column 52. A point 10 * SCALE further right lands in column 62.
    const QTransform toPixels = QTransform::fromTranslate(-m_tiles.commonAX(), 0) *
                                QTransform::fromScale(1 / CarTile::SCALE, 1 / CarTile::SCALE) *
                                QTransform::fromTranslate(LEFT_MARGIN, 0);
    const auto frame = m_frames.frame(frameIndex);
    // A frame without a view yields the picture of an empty one, so the list keeps one entry for
    // each planned index.
    QImage picture = (frame ? frame : std::make_shared<CarFrameView>())->copyToBitmap(PICTURE_SIZE, toPixels);

    QPainter eraser(&picture);
    eraser.setCompositionMode(QPainter::CompositionMode_Clear);
    // In a picture 1000 pixels wide, this clears columns 950 to 999.
    eraser.fillRect(picture.width() - CLEAR_STRIP_WIDTH, 0, CLEAR_STRIP_WIDTH, picture.height(), Qt::transparent);
    eraser.end();
    return picture;
}

QImage SnapshotCapture::captureWithoutNeon(int frameIndex) const {
    // The tiles only step aside. The selection stays whole, for the tuning may be stored at any moment.
    const auto setVisible = [&](bool visible) {
        for (const QLatin1StringView slotName : {SlotName::SHADOW, SlotName::NEON}) {
            for (const auto& tile : m_tiles.ofFrame(frameIndex, slotName))
                tile->setVisible(visible);
        }
    };
    setVisible(false);
    // The guard acts after the returned picture has been drawn, and also if drawing throws.
    const auto showAgain = qScopeGuard([&] { setVisible(true); });
    return capture(frameIndex);
}

void SnapshotCapture::fetchBackground() {
    if (!m_backgroundUrl)
        return complete();
    m_backgroundLoader.download(*m_backgroundUrl, {m_capture.lifetime(), [this](const QImage& picture, const QString&) {
                                                       m_result->background = picture;
                                                       complete();
                                                   }});
}

void SnapshotCapture::complete() {
    // Result and callback are both taken out before the call, so the callback may itself start the
    // next capture.
    const CarSnapshots result = *std::exchange(m_result, std::nullopt);
    std::exchange(m_completed, {})(result);
}

} // namespace gearwick
