#pragma once

#include "platform/controls/Button.h"
#include "view/components/core/MultilingualText.h"

namespace gearwick {

/// A button whose label's font follows the language.
class MultilingualButton : public Button, public MultilingualText {
public:
    explicit MultilingualButton(TextFormat format = {}) { setTextFormat(std::move(format)); }

private:
    void applyFormat(TextFormat format) final {
        setHorizontalAlign(format.align);
        setLabelFormat(std::move(format));
    }
};

} // namespace gearwick
