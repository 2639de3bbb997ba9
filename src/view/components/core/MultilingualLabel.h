#pragma once

#include "platform/controls/Label.h"
#include "view/components/core/MultilingualText.h"

namespace gearwick {

/// A label whose font follows the language.
class MultilingualLabel : public Label, public MultilingualText {
public:
    explicit MultilingualLabel(TextFormat format = {}) { setTextFormat(std::move(format)); }

private:
    void applyFormat(TextFormat format) final { setFormat(std::move(format)); }
};

} // namespace gearwick
