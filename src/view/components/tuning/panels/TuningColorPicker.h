#pragma once

#include "model/languages/Multilingual.h"
#include "view/components/tuning/panels/BottomSheet.h"
#include "view/components/tuning/panels/Choices.h"

#include <QImage>

namespace gearwick {

class Image;

/// The sheet in which the user mixes a colour: a palette, and a strip that darkens the palette's colour. It starts at
/// its proper size, and serves one showing.
class TuningColorPicker : public BottomSheet, public Multilingual {
public:
    /// Sent in the draw after a change of selectedColor() or brightness(), always with the same colour object. Opening
    /// the picker sends none.
    static constexpr EventType<ColorChoice> COLOR_CONFIGURED{"ColorConfigured"};

    TuningColorPicker();

    /// The palette's colour, before the brightness.
    [[nodiscard]] Rgb selectedColor() const { return m_selectedColor; }
    void setSelectedColor(Rgb color);
    /// From 0, which is black, to 1.
    [[nodiscard]] double brightness() const { return m_brightness; }
    void setBrightness(double brightness);

    void updateWithLanguage(const Language& language) override;

protected:
    void draw() override;

private:
    void addPalette();
    void addBrightnessStrip();
    /// Has `pick` follow a finger on `area`, in points from the area's top-left corner.
    void follow(Image& area, void (TuningColorPicker::*pick)(QPointF));
    void pickColor(QPointF point);
    void pickBrightness(QPointF point);

    Rgb m_selectedColor;
    double m_brightness = 1;
    std::shared_ptr<PartColor> m_pickerColor;
    bool m_drawn = false;

    QImage m_palettePixels;
    std::shared_ptr<Image> m_palette;
    std::shared_ptr<Image> m_colorHandle;
    std::shared_ptr<Image> m_strip;
    std::shared_ptr<Image> m_brightnessHandle;
};

} // namespace gearwick
