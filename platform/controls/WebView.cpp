/*
 * Paints the visible part of a page into a texture and draws that texture until repaint() drops
 * it, as scrolling and a new layout do. Tapped links go to followLink(), which asks the
 * LOCATION_CHANGING listeners before loading; its answer and loadString() both end in showPage(),
 * which replaces the page and its listeners.
 */
#include "platform/controls/WebView.h"

#include "platform/controls/web/WebPage.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

namespace gearwick {

namespace {

double pixelsPerPagePixel() {
    return stage().contentScale();
}

} // namespace

WebView::WebView() : m_page(std::make_shared<WebPage>(QString(), QUrl())) {
    addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) { handleTouch(event); });
    addEventListener(SCROLL, lifetime(), [this] { repaint(); });
    addEventListener(ADDED_TO_STAGE, lifetime(), [this] { m_page->setPlaying(true); });
    addEventListener(REMOVED_FROM_STAGE, lifetime(), [this] { m_page->setPlaying(false); });
}

WebView::~WebView() = default;

void WebView::setViewport(const QRectF& viewport) {
    const QRect pixels = viewport.toRect();
    setPosition(pixels.topLeft());
    setSize(pixels.width(), pixels.height());
}

void WebView::setShown(bool shown) {
    if (!shown)
        removeFromParent();
    else if (!isShown() && !isDisposed())
        stage().nativeLayer().addChild(sharedFrom(this));
}

void WebView::loadString(const QString& html) {
    // A link's load still under way must not replace the new page later.
    m_http.close();
    if (!isDisposed())
        showPage(html, {});
}

QString WebView::plainText() const {
    return m_page->plainText();
}

QImage WebView::drawViewportToImage() {
    // Brings a pending layout up to date first, since the view may not have been drawn yet.
    validate();
    return paintViewport();
}

void WebView::render(Painter& painter) {
    if (!m_picture)
        m_picture = Texture::fromImage(paintViewport());
    const QRectF whole(QPointF(), m_picture->size());
    painter.drawTexture(*m_picture, whole, whole);
    Scroller::render(painter);
}

QSizeF WebView::layoutContent(QSizeF viewSize) {
    // Page lengths are view lengths divided by the content scale. At scale 2, a view 600 wide
    // gives a page 300 wide, and a page height of 500 becomes 1000 of content.
    m_page->setWidth(viewSize.width() / pixelsPerPagePixel());
    repaint();
    return m_page->scrolls() ? m_page->size() * pixelsPerPagePixel() : viewSize;
}

void WebView::onDispose() {
    m_http.close();
    // Another page takes the old one's place, so m_page is never null and plainText() still works
    // after disposal.
    m_page = std::make_shared<WebPage>(QString(), QUrl());
    m_picture.reset();
    Scroller::onDispose();
}

void WebView::showPage(const QString& html, const QUrl& address) {
    m_page = std::make_shared<WebPage>(html, address);
    m_page->setPlaying(isOnStage());
    // renew() drops the listeners to the previous page. COMPLETE then joins the same scope through
    // lifetime(), as a second renew() would drop CHANGED.
    m_page->addEventListener(WebPage::CHANGED, m_pageListeners.renew(), [this] { invalidate(Invalid::DATA); });
    m_page->addEventListener(WebPage::COMPLETE, m_pageListeners.lifetime(), [this] { dispatchEvent(COMPLETE); });
    resetScrollPosition();
    invalidate(Invalid::DATA);
}

void WebView::handleTouch(const TouchEvent& event) {
    const auto touch = event.touchOn(*this, TouchPhase::Ended);
    if (!touch || stage().touchClaimant(touch->id))
        return;
    const auto linkUnder = [this](QPointF stagePoint) {
        // At scale 2 and scrolled down by 200, the point (40, 10) of the view is (20, 105) on the
        // page.
        return m_page->linkAt((globalToLocal(stagePoint) + scrollPosition()) / pixelsPerPagePixel());
    };
    // The touch has to start and end on the same link to count as a tap on it.
    if (const QString link = linkUnder(touch->position); !link.isEmpty() && link == linkUnder(touch->startPosition))
        followLink(link);
}

void WebView::followLink(const QString& link) {
    if (link.startsWith('#')) {
        // An anchor that the page does not have scrolls to the top.
        scrollToPosition({0, m_page->anchorTop(link.sliced(1)).value_or(0) * pixelsPerPagePixel()});
        return;
    }
    const QUrl address = m_page->address().resolved(QUrl(link));
    const QString url = address.toString(QUrl::FullyEncoded);
    bool cancelled = false;
    dispatchEvent(LOCATION_CHANGING, {url, cancelled});
    // A listener may have disposed of the view instead of cancelling.
    if (cancelled || isDisposed())
        return;
    m_http.load({.url = url}, {lifetime(), [this, address](const HttpResponse& response) {
                                   // After a failed load the present page stays.
                                   if (response.isSuccess())
                                       showPage(response.text(), address);
                               }});
}

void WebView::repaint() {
    m_picture.reset();
    requestRedraw();
}

QImage WebView::paintViewport() const {
    const double scale = pixelsPerPagePixel();
    // The scroll position is rounded to whole pixels before scaling: 101.4 at scale 2 becomes 101,
    // then 50.5 on the page.
    return m_page->paint(QPointF(scrollPosition().toPoint()) / scale, actualSize().toSize(), scale);
}

} // namespace gearwick
