#pragma once

#include "platform/controls/Label.h"

namespace gearwick {

/// HTML text whose links open in the system browser.
class HyperlinkTextFieldTextRenderer : public Label {
public:
    HyperlinkTextFieldTextRenderer(QString html, TextFormat format);

private:
    void openTappedLink(const TouchEvent& event) const;
};

} // namespace gearwick
