/*
 * Mixes a paint colour from two draggable handles, one over a palette picture and one over a
 * brightness strip. Touches pass through follow() to pickColor() or pickBrightness(), which move a
 * handle and store a value with the public setters; the next draw() multiplies the two and sends
 * the result. The palette has to be added before the strip, which takes its place and height from
 * it, and before the first pick, which reads its pixels.
 */
#include "view/components/tuning/panels/TuningColorPicker.h"

#include "model/parts/PartColor.h"
#include "platform/runtime/Numbers.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/EmbeddedPictures.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/MultilingualLabel.h"

namespace gearwick {

namespace {

constexpr InvalidationFlag INVALID_COLOR{"color"};

constexpr QSizeF SHEET_SIZE{292, 140};
constexpr double MARGIN = 10;
constexpr QPointF FIRST_PICK{20, 20};

/// The palette comes in three resolutions.
int paletteScale() {
    constexpr int LARGEST = 4;
    // A factor of 1.5 truncates to 1 and 2.9 to 2, while 3 or more, or less than 1, takes the
    // largest picture.
    const int scale = truncateToInt(assetManager().scaleFactor());
    return scale == 1 || scale == 2 ? scale : LARGEST;
}

std::shared_ptr<Image> makeHandle() {
    auto handle = ButtonFactory::imageByTexture("colorHandle");
    // The pivot also serves as the handle's reach from its centre in pickColor() and
    // pickBrightness(). A width of 15 gives 7.
    handle->setPivot(std::floor(handle->width() / 2), std::floor(handle->height() / 2));
    // The handle lies over the area that it marks, and would otherwise take the touches meant for
    // that area.
    handle->setTouchable(false);
    return handle;
}

Rgb darkened(Rgb color, double brightness) {
    // Channels are cut, not rounded: 255 at a brightness of 0.3 gives 76.
    const auto scaled = [brightness](int channel) { return truncateToInt(channel * brightness); };
    return qRgb(scaled(qRed(color)), scaled(qGreen(color)), scaled(qBlue(color))) & RGB_MASK;
}

} // namespace

TuningColorPicker::TuningColorPicker()
    : BottomSheet(SHEET_SIZE), m_selectedColor(PartColor::WHITE), m_pickerColor(PartColor::customColor()) {
    addPalette();
    addBrightnessStrip();
    pickColor(FIRST_PICK);
}

void TuningColorPicker::addPalette() {
    m_palettePixels = EmbeddedPictures::named(QString("palette_%1x").arg(paletteScale()));
    // The texture is made at the scale of the picture, so the palette's size is in points, and
    // pickColor() has to scale a point up to find its pixel.
    m_palette = addNew<Image>(Texture::fromImage(m_palettePixels, paletteScale()));
    m_palette->setName("palette");
    m_palette->setPosition(MARGIN, MARGIN);
    m_colorHandle = makeHandle();
    addChild(m_colorHandle);
    follow(*m_palette, &TuningColorPicker::pickColor);
}

void TuningColorPicker::addBrightnessStrip() {
    m_strip = addNew<Image>(assetManager().getTexture("colorBrightness"));
    m_strip->setName("colorBrightness");
    m_strip->setPosition(m_palette->bounds().right() + MARGIN, MARGIN);
    m_strip->setHeight(m_palette->height());
    m_brightnessHandle = makeHandle();
    m_brightnessHandle->setPosition(m_strip->bounds().center().x(), MARGIN + m_brightnessHandle->pivotY());
    addChild(m_brightnessHandle);
    follow(*m_strip, &TuningColorPicker::pickBrightness);
}

void TuningColorPicker::follow(Image& area, void (TuningColorPicker::*pick)(QPointF)) {
    area.addEventListener(TOUCH, lifetime(), [this, &area, pick](const TouchEvent& event) {
        // The handles are children of the sheet, so the touch is read in the sheet's coordinates
        // and then made relative to the area.
        if (const auto touch = event.touchOn(area); touch && touch->phase != TouchPhase::Cancelled)
            std::invoke(pick, this, touch->locationIn(*this) - area.position());
    });
}

void TuningColorPicker::pickColor(QPointF point) {
    const QPointF reach(m_colorHandle->pivotX(), m_colorHandle->pivotY());
    // The whole handle has to fit on the palette. With a reach of 7, a point 5 from the left edge
    // is ignored, and the handle and colour stay as they were.
    if (!m_palette->localBounds().contains(QRectF(point - reach, point + reach)))
        return;
    m_colorHandle->setPosition(m_palette->position() + point);
    // At scale 2 the point (20, 20) reads the pixel (40, 40).
    const QPointF pixel = point * paletteScale();
    const Rgb color = m_palettePixels.pixel(truncateToInt(pixel.x()), truncateToInt(pixel.y())) & RGB_MASK;
    setSelectedColor(PartColor::asPaint(color));
}

void TuningColorPicker::pickBrightness(QPointF point) {
    const double length = m_strip->height();
    const double reach = m_brightnessHandle->pivotY();
    // The handle stops a reach short of either end, but the brightness follows the finger, so 0
    // and 1 can still be had. On a strip 120 long, y = 90 gives 0.25; setBrightness() clamps what
    // lies beyond the ends.
    m_brightnessHandle->setY(m_strip->y() + std::max(reach, std::min(point.y(), length - reach)));
    setBrightness(1 - point.y() / length);
}

// Both setters report an unchanged value too: the first touch paints the car wherever the handles stand.
void TuningColorPicker::setSelectedColor(Rgb color) {
    m_selectedColor = color;
    invalidate(INVALID_COLOR);
}

void TuningColorPicker::setBrightness(double brightness) {
    m_brightness = std::clamp(brightness, 0.0, 1.0);
    invalidate(INVALID_COLOR);
}

void TuningColorPicker::updateWithLanguage(const Language& language) {
    title().setText(language.translate("mob_colors", "customColor").toUpper());
    title().updateWithLanguage(language);
}

void TuningColorPicker::draw() {
    BottomSheet::draw();
    m_strip->setColor(m_selectedColor);
    // The constructor's own pick has marked the colour invalid, so the first draw would pass for a
    // change by the user.
    const bool firstDraw = !std::exchange(m_drawn, true);
    if (firstDraw || !isInvalid(INVALID_COLOR))
        return;
    // Changes made between two draws go out as one event.
    m_pickerColor->value = darkened(m_selectedColor, m_brightness);
    dispatchEvent(COLOR_CONFIGURED, {m_pickerColor});
}

} // namespace gearwick
