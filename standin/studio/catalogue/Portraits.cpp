#include "standin/studio/catalogue/Portraits.h"

#include "standin/studio/catalogue/Composite.h"
#include "standin/studio/geometry/Parallel.h"

namespace standin::studio {

namespace {

constexpr int PORTRAIT_FRAME = 6;
constexpr int SIDE_FRAME = 12;
constexpr QSize THUMBNAIL_SIZE{320, 168};
constexpr QSize LIST_SIZE{400, 180};
/// The home screen lets a featured picture overflow its tile by half, so the car keeps to the middle two thirds.
constexpr QSize FEATURED_SIZE{1020, 680};
constexpr QRgb SILVER = 0xD8DBE0;
constexpr QRgb ACCENT = 0xE8401C;
constexpr int CLEARLY_VISIBLE = 100;
constexpr double MAX_ENLARGEMENT = 1.15;

QRect visibleBounds(const QImage& picture, int fromX = 0) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = fromX; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > CLEARLY_VISIBLE)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/// `subject` with some room around it, in a picture of `size`.
QImage closeUp(const QImage& picture, const QRect& subject, QSize size, double room) {
    const double reduction =
        std::max({room * subject.width() / size.width(), room * subject.height() / size.height(), 1 / MAX_ENLARGEMENT});
    QRect view({}, size * reduction);
    view.moveCenter(subject.center());
    return picture.copy(view).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void addCarPictures(Car& car) {
    Outfit outfit = factoryOutfit(car, car.factoryColors.front().value);
    const QImage portrait = composite(car, outfit, PORTRAIT_FRAME);
    outfit.erase("shadow");
    const QRect bounds = visibleBounds(composite(car, outfit, PORTRAIT_FRAME));
    car.listPicture = closeUp(portrait, bounds.translated(0, 6), LIST_SIZE, 1.16);

    // All featured cars stand on one line.
    QRect view({}, FEATURED_SIZE);
    view.moveCenter({bounds.center().x(), LAYER_CANVAS.height() / 2});
    car.featuredPicture = portrait.copy(view);
}

} // namespace

QImage thumbnail(const Car& car, const Slot& slot, const Part& part) {
    const bool isWheel = slot.type == "disks";
    const int frame = isWheel ? SIDE_FRAME : slot.bestFrame;
    const Fitting fitting{&part, slot.type == "windows" ? *slot.fittedColor : ACCENT};
    const QImage alone = composite(car, {{slot.type, fitting}}, frame);
    if (isWheel)
        return closeUp(alone, visibleBounds(alone, LAYER_CANVAS.width() / 2), THUMBNAIL_SIZE, 1.05);

    Outfit outfit = factoryOutfit(car, SILVER);
    if (slot.type == "body")
        outfit = factoryOutfit(car, ACCENT);
    outfit[slot.type] = fitting;
    return closeUp(composite(car, outfit, frame), visibleBounds(alone), THUMBNAIL_SIZE, 1.2);
}

void addPortraits(Car& car) {
    addCarPictures(car);
    for (Slot& slot : car.slots)
        if (slot.isEditable)
            parallelFor(slot.parts.size(),
                        [&](std::size_t n) { slot.parts[n].thumbnail = thumbnail(car, slot, slot.parts[n]); });
}

} // namespace standin::studio
