#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/TextFormat.h"
#include "platform/controls/text/TextPicture.h"

#include <QMarginsF>

namespace gearwick {

class TextBlock;

/// Draws plain or HTML text, sharp at any content scale; it is the kit's one text renderer.
///
/// The text starts at the top and is aligned within the width. It may run over the bottom edge. A plain line that is
/// too long and may not wrap ends in an ellipsis.
class Label : public Control {
public:
    explicit Label(QString text = {}, TextFormat format = {});
    ~Label() override;

    /// As it was set, markup included.
    [[nodiscard]] const QString& text() const { return m_text; }
    void setText(QString text);
    /// The characters that are shown: without markup, and with "\n" between lines that do not come from wrapping.
    [[nodiscard]] QString plainText() const;

    [[nodiscard]] const TextFormat& format() const { return m_format; }
    void setFormat(TextFormat format);

    /// Whether lines break at the explicit width, or else at maxWidth().
    [[nodiscard]] bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    /// Whether the text is HTML: font colours, bold, italic, links and line breaks. It loads no pictures.
    void setHtml(bool html);

    void setPadding(QMarginsF padding);

    /// The size of the text itself, without padding and whatever the label's height.
    [[nodiscard]] QSizeF textSize() const;
    /// The index in plainText() of the character at a point of the label, or -1.
    [[nodiscard]] int charIndexAt(QPointF local) const;
    /// The address of the link at a point of the label; empty where there is none.
    [[nodiscard]] QString linkAt(QPointF local) const;

    void render(Painter& painter) override;
    /// The text's overhang included.
    [[nodiscard]] QRectF drawnBounds() const override;

protected:
    [[nodiscard]] QSizeF measure() const override;
    void onDispose() override;

private:
    void forgetLayout();
    [[nodiscard]] const TextBlock& block() const;
    [[nodiscard]] QPointF textOrigin() const;
    /// The part of the text block that is drawn, from the text's origin.
    [[nodiscard]] QRectF textArea() const;

    QString m_text;
    TextFormat m_format;
    QMarginsF m_padding;
    bool m_wordWrap = false;
    bool m_html = false;
    mutable std::unique_ptr<TextBlock> m_block;
    mutable TextPicture m_picture;
};

} // namespace gearwick
