#pragma once

#include "view/editing/TuningFlow.h"

namespace gearwick {

class CarEditor;
class TuningColorPicker;

/// Opens the colour picker over the tuning screen, and paints with what is mixed in it until it is dismissed.
class ColorPickerFlow : public TuningFlow {
public:
    ColorPickerFlow(TuningScreen& screen, CarEditor& editor);

    /// What an open picker adds to the screen's chrome; nothing while it is closed.
    [[nodiscard]] TuningScreen::Views colorPickerViews() const;

private:
    void open();

    CarEditor& m_editor;
    std::shared_ptr<TuningColorPicker> m_picker;
};

} // namespace gearwick
