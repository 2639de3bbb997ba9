#pragma once

#include "platform/controls/text/SealedDocument.h"
#include "platform/controls/web/PageMarkup.h"
#include "platform/runtime/EventDispatcher.h"

namespace gearwick {

class WebPicture;

/// One page of a web view with its pictures. Lengths are in the page's own pixels.
class WebPage : public EventDispatcher {
public:
    /// It looks different now, and may have another size.
    static constexpr EventType<> CHANGED{"changed"};
    /// Every picture has loaded or failed.
    static constexpr EventType<> COMPLETE{"complete"};

    /// `address` is empty for a page that came as a string.
    WebPage(const QString& html, QUrl address);

    [[nodiscard]] const QUrl& address() const { return m_address; }
    [[nodiscard]] bool scrolls() const { return m_markup.scrolls; }
    [[nodiscard]] QString plainText() const { return m_document.toPlainText(); }

    void setWidth(double width);
    [[nodiscard]] QSizeF size() const { return m_document.size(); }
    void setPlaying(bool playing);

    /// Empty where there is no link.
    [[nodiscard]] QString linkAt(QPointF point) const { return m_document.linkAt(point); }
    /// How far down the anchor of this name lies.
    [[nodiscard]] std::optional<double> anchorTop(const QString& name) const;

    /// Draws the page from `origin` on, on white, at `scale` pixels to its own.
    [[nodiscard]] QImage paint(QPointF origin, QSize pixelSize, double scale) const;

private:
    void handlePictureChanged(std::size_t index);
    void announceIfComplete();
    void sizePictures();
    [[nodiscard]] QSizeF pictureSize(std::size_t index) const;

    QUrl m_address;
    PageMarkup m_markup;
    SealedDocument m_document;
    /// One for each of the markup's.
    std::vector<std::shared_ptr<WebPicture>> m_pictures;
    bool m_complete = false;
};

} // namespace gearwick
