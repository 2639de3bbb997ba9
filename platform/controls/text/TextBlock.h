#pragma once

#include "platform/controls/TextFormat.h"
#include "platform/controls/text/SealedDocument.h"

#include <limits>

namespace gearwick {

/// A text that has been laid out. It measures the same at every content scale. Lengths are in points, from the top-left
/// corner of the smallest box around its lines.
class TextBlock {
public:
    struct Options {
        bool html = false;
        /// Whether a line beyond the limit wraps. If not, a plain one ends in an ellipsis.
        bool wordWrap = false;
        double widthLimit = std::numeric_limits<double>::infinity();
    };

    TextBlock(const QString& text, const TextFormat& format, const Options& options);

    [[nodiscard]] QSizeF size() const { return m_size; }
    /// Whether the text would be laid out just the same under this limit.
    [[nodiscard]] bool suits(double widthLimit) const;

    [[nodiscard]] QString plainText() const { return m_document.toPlainText(); }
    /// -1 where there is no character.
    [[nodiscard]] int charIndexAt(QPointF point) const;
    [[nodiscard]] QString linkAt(QPointF point) const;

    /// For a text of one line: where the caret stands before the character `index`, and the caret nearest to `x`.
    [[nodiscard]] double caretX(int index) const;
    [[nodiscard]] int caretAt(double x) const;

    /// Draws `area` onto a transparent picture of `scale` pixels to the point.
    [[nodiscard]] QImage paint(const QRectF& area, double scale) const;

private:
    void elide(const QString& text, double width);
    [[nodiscard]] QPointF toDocument(QPointF point) const;

    SealedDocument m_document;
    Rgb m_color;
    QSizeF m_size;
    /// Where the box begins in the document.
    double m_left = 0;
    /// The limit that the text had to be fitted to, if it had to.
    std::optional<double> m_fittedWidth;
};

} // namespace gearwick
