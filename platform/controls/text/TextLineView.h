#pragma once

#include "platform/controls/TextFormat.h"
#include "platform/controls/text/TextPicture.h"
#include "platform/display/DisplayObject.h"

namespace gearwick {

/// Draws the line of a text input with its caret and selection, and scrolls it so that the caret stays in view.
class TextLineView : public DisplayObject {
public:
    /// Places in the text, as EditableText has them.
    struct Editing {
        int caret = 0;
        int anchor = 0;
        int composingLength = 0;
    };

    TextLineView();
    ~TextLineView() override;

    void setText(const QString& text, const TextFormat& format);
    /// Without `editing`, the line shows its start and no caret.
    void setView(double width, std::optional<Editing> editing);

    [[nodiscard]] bool isCaretLit() const { return m_caretLit; }
    void setCaretLit(bool lit);

    [[nodiscard]] QRectF caretRect() const;
    /// The place in the text that is nearest to `x`.
    [[nodiscard]] int caretAt(double x) const;

    [[nodiscard]] QRectF localBounds() const override;
    void render(Painter& painter) override;

private:
    /// The line between two places in the text.
    [[nodiscard]] QRectF span(int from, int to) const;

    QString m_text;
    TextFormat m_format;
    std::unique_ptr<TextBlock> m_block;
    TextPicture m_picture;
    std::optional<Editing> m_editing;
    double m_width = 0;
    double m_scroll = 0;
    bool m_caretLit = true;
};

} // namespace gearwick
