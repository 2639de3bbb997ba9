/*
 * Keeps at most one colour picker, and m_picker doubles as the sign that it is open: open() sets
 * it and the dismissal clears it.
 */
#include "view/editing/ColorPickerFlow.h"

#include "platform/controls/Button.h"
#include "platform/display/Quad.h"
#include "view/components/tuning/panels/TuningColorPicker.h"
#include "view/components/tuning/panels/TuningColorsView.h"
#include "view/editing/CarEditor.h"

namespace gearwick {

ColorPickerFlow::ColorPickerFlow(TuningScreen& screen, CarEditor& editor) : TuningFlow(screen), m_editor(editor) {
    onScreen(TuningColorsView::COLOR_PICKER_SELECTED, [this] { open(); });
}

TuningScreen::Views ColorPickerFlow::colorPickerViews() const {
    if (!m_picker)
        return {};
    return {m_picker, m_picker->overlayQuad(), m_picker->overlayButton()};
}

void ColorPickerFlow::open() {
    if (m_picker)
        return;
    m_picker = std::make_shared<TuningColorPicker>();
    m_picker->updateWithLanguage(Language::current());
    // Bound to the editor's lifetime, not this flow's, because the handler uses nothing but the
    // editor.
    m_picker->addEventListener(
        TuningColorPicker::COLOR_CONFIGURED, m_editor.lifetime(),
        [&editor = m_editor](const ColorChoice& choice) { editor.paint(*choice.selectedColor); });
    m_picker->addEventListener(TuningColorPicker::DISMISSED, lifetime(), [this] {
        screen().handleTouchable = true;
        m_picker.reset();
    });
    m_picker->showIn(screen());
    // The screen's touch handling stays off while the picker is open; the DISMISSED handler turns
    // it on again.
    screen().handleTouchable = false;
}

} // namespace gearwick
