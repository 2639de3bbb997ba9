#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace gearwick {

/// A width or a height as a page gives it.
struct PageLength {
    double value = 0;
    bool isPercentage = false;
};

/// An `img` element of a page.
struct PictureElement {
    /// What stands for it in PageMarkup::html.
    QUrl name;
    QUrl address;
    std::optional<PageLength> width;
    std::optional<PageLength> height;
};

/// A page's HTML, with what Qt's rich text cannot read taken out and noted beside it.
struct PageMarkup {
    QString html;
    std::vector<PictureElement> pictures;
    /// False when the body's style hides its overflow.
    bool scrolls = true;

    /// Relative picture addresses are taken from `address`.
    [[nodiscard]] static PageMarkup parse(const QString& html, const QUrl& address);
};

} // namespace gearwick
