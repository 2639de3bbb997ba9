#pragma once

#include "model/languages/Language.h"
#include "model/languages/Multilingual.h"
#include "platform/controls/TextFormat.h"

namespace gearwick {

/// What the controls whose text follows the language share. They translate nothing: their owner gives them translated
/// texts, and the language only chooses between the embedded font and the device's. The weight is always regular.
class MultilingualText : public Multilingual {
public:
    [[nodiscard]] const TextFormat& textFormat() const { return m_textFormat; }
    void setTextFormat(TextFormat format);
    void setTextColor(Rgb color);

    void updateWithLanguage(const Language& language) override;

protected:
    virtual void applyFormat(TextFormat format) = 0;

private:
    void refreshFormat();

    TextFormat m_textFormat;
    bool m_embeddedFont = true;
};

} // namespace gearwick
