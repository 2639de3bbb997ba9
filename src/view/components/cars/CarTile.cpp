/*
 * Takes a picture tile through the states awaited, shown and missing. setPicture() tells the
 * caller whether to start a load, and the load's end comes back through finish(), which notes the
 * result and calls finishedHandler. The place and tint of an awaited picture wait for it, while
 * setTint() and setOrigin() also change what is visible at once.
 */
#include "view/components/cars/CarTile.h"

#include "model/parts/PartMaterial.h"
#include "model/parts/PartMaterialImage.h"
#include "view/components/cars/SnapshotCapture.h"

namespace gearwick {

CarTile::CarTile(int frame) {
    frameIndex = frame;
    kx = SCALE;
    ky = SCALE;
    startManually = true;
    overrideDispose = true;
    setTextureScale(SCALE);
    addEventListener(COMPLETE, lifetime(), [this] { finish(State::Shown); });
    errorHandler = {lifetime(), [this] { finish(State::Missing); }};
}

bool CarTile::setPicture(const std::shared_ptr<PartMaterialImage>& picture, Rgb tint) {
    if (picture == m_picture && m_state == State::Shown) {
        setTint(tint);
        // The picture may have another brightness now.
        refreshCurrentTexture();
        return false;
    }

    newColor = tint;
    newColor_b = true;
    // Only the waiting tint is replaced here. A picture that failed earlier is in state Missing,
    // so it goes on below and is loaded again.
    if (picture == m_picture && m_state == State::Awaited)
        return false;
    m_picture = picture;
    m_state = State::Awaited;
    setPersistentImageProvider(picture);
    moveToPicture();
    return true;
}

void CarTile::clearPicture() {
    m_picture.reset();
    m_state = State::Missing;
    setPersistentImageProvider(nullptr);
}

void CarTile::setTint(Rgb tint) {
    // A tint still waiting for a load would otherwise replace this one later.
    newColor_b = false;
    setColor(tint);
}

void CarTile::setOrigin(QPointF origin) {
    // What is on show may be an earlier picture with an offset of its own, so it moves by the difference.
    const QPointF shown = position() + origin - QPointF(ax, ay);
    // A tile shown at x 50 whose origin goes from 10 to 30 lands at 70.
    placeNow(shown.x(), shown.y());
    ax = origin.x();
    ay = origin.y();
    moveToPicture();
}

qint64 CarTile::pictureLimit() const {
    const QSize frame = SnapshotCapture::PICTURE_SIZE;
    return std::max(MIN_PICTURE_PIXELS, PICTURE_PIXELS_PER_SHOWN_PIXEL * frame.width() * frame.height());
}

bool CarTile::isSelectable() const {
    return m_picture && m_picture->ignoresTransparentPixelsOnTouch();
}

std::shared_ptr<Part> CarTile::part() const {
    const auto material = m_picture ? m_picture->parentMaterial.lock() : nullptr;
    return material ? material->parentPart.lock() : nullptr;
}

// A picture offset of 100 with an origin of 20 gives 0.5 * 100 + 20 = 70.
void CarTile::moveToPicture() {
    if (m_picture)
        setPosition(kx * m_picture->x + ax, ky * m_picture->y + ay);
}

void CarTile::finish(State state) {
    // Set first, so that a handler which gives the tile another picture finds the right state.
    m_state = state;
    finishedHandler();
}

} // namespace gearwick
