/*
 * Turns an ad record into a banner: a still picture, a live web page, or a slot left to FlurryAds.
 * initialize() picks the way from the record's type and body and may change m_type, on which
 * showing, hiding and taps then depend. The web view is not part of the display list, so each move
 * or resize passes the new bounds on to it, and likewise to the separate touch button. release()
 * gives up these outside resources when the banner leaves the stage or is disposed.
 */
#include "view/components/tuning/AdsButton.h"

#include "model/core/Constants.h"
#include "platform/controls/WebView.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Runtime.h"

namespace gearwick {

namespace {

constexpr Rgb BACKGROUND_COLOR = 0xCCCCCC;
constexpr Seconds HAND_OVER_DELAY = 5s;

AdsButton::Type typeNamed(const QString& name) {
    if (name == "image")
        return AdsButton::Type::Image;
    return name == "html" ? AdsButton::Type::Html : AdsButton::Type::None;
}

QString replaceFirst(QString text, const QString& before, const QString& after) {
    const qsizetype at = text.indexOf(before);
    return at < 0 ? text : text.replace(at, before.size(), after);
}

// A URL that starts with "//" has no scheme, and a page loaded from a string offers none to
// inherit. Escaping keeps quotes in either value from ending its attribute, and the single arg()
// call keeps a "%2" within the link from being taken for a placeholder.
QString pictureFragment(const QString& link, const QString& pictureUrl) {
    const QString source = pictureUrl.startsWith("//") ? "http:" + pictureUrl : pictureUrl;
    return QString(R"(<div style="text-align:center;"><a href="%1">)"
                   R"(<img style="width:100%; display:inline-block" src="%2"></a></div>)")
        .arg(link.toHtmlEscaped(), source.toHtmlEscaped());
}

QString pageAround(const QString& fragment) {
    return R"(<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">)"
           R"(<meta name="viewport" content="width=device-width">)"
           R"(<style>body { width: 100%; padding: 0; margin: 0; overflow: hidden; }</style></head><body>)" +
           fragment + "</body></html>";
}

} // namespace

AdsButton::AdsButton(const QJsonObject& record, QString deviceId)
    : link(record["link"].toString()), m_type(typeNamed(record["type"].toString())), m_body(record["body"].toString()),
      m_deviceId(std::move(deviceId)) {
    addEventListener(TRIGGERED, lifetime(), [this] { openLink(); });
    addEventListener(REMOVED_FROM_STAGE, lifetime(), [this] { release(); });
}

// Null if release() has already run.
AdsButton::~AdsButton() {
    if (m_webView)
        m_webView->dispose();
}

void AdsButton::initialize() {
    m_background = addNew<Quad>(0, 0, BACKGROUND_COLOR);
    m_background->setAlpha(0);
    m_picture = addNew<Image>();

    // An animation plays only in a live page.
    if (m_type == Type::Image && m_body.contains(".gif", Qt::CaseInsensitive))
        startHtml(pictureFragment(link, m_body));
    else if (m_type == Type::Image)
        startPicture();
    else if (m_type == Type::Html && m_body == "flurry")
        handOverSlot();
    else if (m_type == Type::Html)
        startHtml(m_body);
    // Set last, because the branches above may have changed m_type, for example from Image to Html
    // for a GIF.
    CURRENT_TYPE = m_type;
}

// The page serves only to render the picture: once complete, it is drawn into a texture. show()
// ignores the Image type, so the web view itself stays hidden.
void AdsButton::startPicture() {
    link = replaceFirst(link, "http//", "http://");
    loadPage(pictureFragment(link, m_body));
    m_webView->addEventListener(WebView::COMPLETE, lifetime(), [this] {
        m_picture->setTexture(Texture::fromImage(m_webView->drawViewportToImage()));
        invalidate(Invalid::SIZE);
    });
}

void AdsButton::startHtml(const QString& fragment) {
    // Must precede show(), which acts only on the Html type.
    m_type = Type::Html;
    loadPage(replaceFirst(fragment, "{deviceid}", m_deviceId));
    show();
}

// No web view is made on this path; after five seconds FlurryAds is shown, unless the banner's
// lifetime has ended.
void AdsButton::handOverSlot() {
    m_type = Type::Flurry;
    FlurryAds::showTmpBlocker = false;
    m_background->setVisible(false);
    clock().delayCall(lifetime(), HAND_OVER_DELAY, &FlurryAds::show);
}

void AdsButton::loadPage(const QString& fragment) {
    m_webView = std::make_shared<WebView>();
    // Cancelling keeps the ad's page in place while the link opens in the browser.
    m_webView->addEventListener(WebView::LOCATION_CHANGING, lifetime(), [](const LocationChange& change) {
        change.cancel();
        runtime().openInBrowser(change.url());
    });
    updateViewport();
    m_webView->loadString(pageAround(fragment));
    FlurryAds::showTmpBlocker = true;
}

void AdsButton::show() {
    if (m_webView && m_type == Type::Html)
        m_webView->setShown(true);
}

void AdsButton::hide() {
    if (m_webView)
        m_webView->setShown(false);
}

// A handed-over slot has no web view, so FlurryAds is switched in its stead.
void AdsButton::setLive(bool live) {
    if (m_type == Type::Flurry)
        live ? FlurryAds::show() : FlurryAds::hide();
    else
        live ? show() : hide();
}

void AdsButton::setVisible(bool visible) {
    ExtentedButton::setVisible(visible);
    setLive(visible);
    placeHandler();
}

void AdsButton::setX(double x) {
    ExtentedButton::setX(x);
    placeHandler();
}

void AdsButton::setY(double y) {
    ExtentedButton::setY(y);
    updateViewport();
    placeHandler();
    // Acts only when y really changes. A move from 10 to -2 turns the ad off, as its top has left
    // the screen; a return to 0 or more turns it on again.
    if (std::exchange(m_lastY, y) != y)
        setLive(y >= 0);
}

void AdsButton::draw() {
    ExtentedButton::draw();
    m_background->setSize(actualWidth(), actualHeight());
    if (m_picture->texture())
        m_picture->setSize(actualWidth(), actualHeight());
    updateViewport();
    placeHandler();
}

// The web view is placed in pixels, not points: at a scale of 2, a width of 264 becomes 528.
void AdsButton::updateViewport() {
    const double scale = constants().SCALE_FACTOR;
    if (m_webView)
        m_webView->setViewport({position() * scale, actualSize() * scale});
}

// Puts a second button into another parent, so that taps arrive even where the banner lies behind
// other things. Only still pictures need it; a live page handles its own links. The position is
// copied as it is, so the parent must share the origin of the banner's parent.
void AdsButton::createHandler(Sprite& parent) {
    if (m_type != Type::Image)
        return;
    removeHandler();
    m_handler = parent.addNew<Button>();
    m_handler->addEventListener(TRIGGERED, lifetime(), [this] { openLink(); });
    placeHandler();
}

void AdsButton::placeHandler() {
    if (!m_handler)
        return;
    m_handler->setPosition(position());
    m_handler->setSize(width(), height());
    m_handler->setVisible(visible());
}

void AdsButton::removeHandler() {
    if (const auto handler = std::exchange(m_handler, nullptr))
        handler->dispose();
}

void AdsButton::openLink() const {
    if (m_type == Type::Image && !link.isEmpty())
        runtime().openInBrowser(link);
}

// May run twice, on removal from the stage and on disposal; the exchanges leave nothing for the
// second run.
void AdsButton::release() {
    if (const auto webView = std::exchange(m_webView, nullptr))
        webView->dispose();
    // Clears the shared reference only while it still names this banner, so a successor that has
    // registered itself is kept.
    if (FlurryAds::ourAdsButton->lock().get() == this)
        FlurryAds::ourAdsButton->reset();
    removeHandler();
}

void AdsButton::onDispose() {
    release();
    FlurryAds::showTmpBlocker = false;
    ExtentedButton::onDispose();
}

} // namespace gearwick
