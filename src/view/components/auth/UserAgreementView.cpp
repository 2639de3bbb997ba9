/*
 * Puts a white sheet on the stage, inset by a margin, and shows an HTML text in a web view over
 * it. The web view is no child of the sheet: draw() gives it a viewport in pixels, and onDispose()
 * has to dispose it. The close button disposes the whole view.
 */
#include "view/components/auth/UserAgreementView.h"

#include "platform/controls/WebView.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr double MARGIN = 20;
constexpr double FRAME = 10;
constexpr double CLOSE_BUTTON_SIDE = 25;
constexpr double CLOSE_BACKING_SIDE = 10;

// The position is a top left corner, so a square of side 25 centred on (300, 0) is put at (287.5,
// -12.5).
void centerOn(DisplayObject& object, QPointF point) {
    object.setPosition(point - QPointF(object.width(), object.height()) / 2);
}

} // namespace

void UserAgreementView::show(const QString& text) {
    const auto view = std::make_shared<UserAgreementView>(text);
    view->setPosition(MARGIN, MARGIN);
    view->setSize(stage().stageWidth() - 2 * MARGIN, stage().stageHeight() - 2 * MARGIN);
    stage().addChild(view);
}

void UserAgreementView::initialize() {
    m_background = addNew<Quad>(0, 0, Color::WHITE);
    m_closeBacking = addNew<Quad>(CLOSE_BACKING_SIDE, CLOSE_BACKING_SIDE, Color::WHITE);
    m_closeButton = addNew<Button>();
    m_closeButton->setName("closeButton");
    m_closeButton->setSize(CLOSE_BUTTON_SIDE, CLOSE_BUTTON_SIDE);
    m_closeButton->setDefaultIcon(ButtonFactory::imageByTexture("closeButton"));
    m_closeButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { dispose(); });
    m_webView = std::make_shared<WebView>();
}

void UserAgreementView::draw() {
    // A pass without a change of size must not load the page again.
    if (!isInvalid(Invalid::SIZE))
        return;
    m_background->setSize(actualWidth(), actualHeight());
    centerOn(*m_closeBacking, localBounds().topRight());
    centerOn(*m_closeButton, localBounds().topRight());

    // A rectangle 280 wide at x 20 becomes 260 wide at x 30, which at a scale of 2 is 520 pixels
    // from pixel 60.
    const QRectF page = bounds() - (QMarginsF() + FRAME);
    const double pixelsPerPoint = stage().contentScale();
    m_webView->setViewport({page.topLeft() * pixelsPerPoint, page.size() * pixelsPerPoint});
    m_webView->setShown(true);
    m_webView->loadString(m_text);
}

void UserAgreementView::onDispose() {
    // Null if the view goes before initialize() has run.
    if (m_webView)
        m_webView->dispose();
    Control::onDispose();
}

} // namespace gearwick
