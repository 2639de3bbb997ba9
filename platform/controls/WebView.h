#pragma once

#include "platform/controls/Scroller.h"
#include "platform/runtime/http/HttpLoader.h"

#include <QImage>

class QUrl;

namespace gearwick {

class Texture;
class WebPage;

/// The page is about to go to another address, because a link was tapped.
class LocationChange {
public:
    LocationChange(QString url, bool& cancelled) : m_url(std::move(url)), m_cancelled(&cancelled) {}

    [[nodiscard]] const QString& url() const { return m_url; }
    /// Keeps the page where it is. It has to be called while the event is being dispatched.
    void cancel() const { *m_cancelled = true; }

private:
    QString m_url;
    bool* m_cancelled;
};

/// Shows HTML on the stage's native layer, above everything else: text, lists, links and remote pictures, of which GIFs
/// play. It scrolls, runs no scripts and reads no local files. The layer keeps a shown view alive, so its owner ends it
/// with dispose().
class WebView : public Scroller {
public:
    /// The page and its pictures have loaded, or failed to. It is never sent within loadString().
    static constexpr EventType<> COMPLETE{"complete"};
    /// Unless a listener cancels it, the view loads an http or https address and ignores any other.
    static constexpr EventType<LocationChange> LOCATION_CHANGING{"locationChanging"};

    WebView();
    ~WebView() override;

    /// In screen pixels. A pixel of the page is a point of the stage.
    [[nodiscard]] QRectF viewport() const { return bounds(); }
    void setViewport(const QRectF& viewport);

    /// Puts the view on the native layer or takes it off. It loads either way.
    void setShown(bool shown);
    [[nodiscard]] bool isShown() const { return parent() != nullptr; }

    void loadString(const QString& html);
    /// The page's text, without markup.
    [[nodiscard]] QString plainText() const;

    /// What the viewport shows, at its size, whether the view is shown or not.
    [[nodiscard]] QImage drawViewportToImage();

    void render(Painter& painter) override;

protected:
    QSizeF layoutContent(QSizeF viewSize) override;
    void onDispose() override;

private:
    void showPage(const QString& html, const QUrl& address);
    void handleTouch(const TouchEvent& event);
    void followLink(const QString& link);
    void repaint();
    [[nodiscard]] QImage paintViewport() const;

    std::shared_ptr<WebPage> m_page;
    /// The viewport as it was last painted; null when that is out of date.
    std::shared_ptr<Texture> m_picture;
    HttpLoader m_http;
    Scope m_pageListeners{lifetime()};
};

} // namespace gearwick
