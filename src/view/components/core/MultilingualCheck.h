#pragma once

#include "platform/controls/Check.h"
#include "view/components/core/MultilingualText.h"

namespace gearwick {

/// A check box whose label's font follows the language. Its owner gives it its icons.
class MultilingualCheck : public Check, public MultilingualText {
public:
    explicit MultilingualCheck(TextFormat format = {}) { setTextFormat(std::move(format)); }

private:
    void applyFormat(TextFormat format) final { setLabelFormat(std::move(format)); }
};

} // namespace gearwick
