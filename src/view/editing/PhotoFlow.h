#pragma once

#include "view/editing/TuningFlow.h"

namespace gearwick {

class ColorPickerFlow;

/// The two errands that need the car alone on the screen: a photo for the device's gallery, and camera mode.
class PhotoFlow : public TuningFlow {
public:
    PhotoFlow(TuningScreen& screen, const ColorPickerFlow& colorPicker);

private:
    /// Fades the chrome and closes the drawer, and calls `next` when both are done.
    void clearScreenThen(const std::function<void()>& next);
    void startPhoto();
    void takePhoto();
    void finishPhoto(bool added);

    const ColorPickerFlow& m_colorPicker;
};

} // namespace gearwick
