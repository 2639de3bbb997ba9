/*
 * Shows a full-stage carousel of help pictures and loads them one after another. showCustomUrl()
 * creates the view and starts a chain in which each finished download adds its page and requests
 * the next. The list is emptied and the chain started again when the display context is restored.
 * Ads stay hidden from opening until close(), which both the button and the back key reach.
 */
#include "view/components/instructions/TutorialView.h"

#include "com/utils/FlurryAds.h"
#include "model/core/Constants.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "view/components/core/AlertView.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr std::array LARGE_SCREEN_PAGES{
    "ipad-home-page", "ipad-suspension-snapshot", "ipad-custom-download", "ipad-parts-menu",
    "ipad-settings",  "ipad-delete-parts",        "ipad-clean-cache"};
constexpr std::array PHONE_PAGES{
    "iphone-home-page", "iphone-suspension-snapshot", "iphone-custom-download", "iphone-parts-colors",
    "iphone-settings",  "iphone-delete-parts",        "iphone-clean-cache"};

constexpr double PAGE_GAP = 10;
constexpr double CLOSE_BUTTON_SIDE = 25;
constexpr double CLOSE_BACKING_SIDE = 10;

// The device decides between two lists of translation keys; their order is the order of the pages.
QStringList pageUrls() {
    QStringList urls;
    for (const char* key : constants().ThisIsIPAD ? LARGE_SCREEN_PAGES : PHONE_PAGES)
        urls.append(AlertView::language().translate("mobileAppHelper", key));
    return urls;
}

} // namespace

// The order matters: fetchPages() uses m_list without a check, so the carousel must have
// initialised on the root by then, and it reads m_urls, which must be filled first.
void TutorialView::showCustomUrl() {
    FlurryAds::hide();
    const auto carousel = stage().root()->addNew<TutorialView>();
    carousel->m_urls = pageUrls();
    carousel->fetchPages();
}

void TutorialView::addPages(std::vector<PageItem> pages) {
    if (m_list)
        m_list->dataProvider()->appendAll(std::move(pages));
}

void TutorialView::initialize() {
    m_background = addNew<Quad>(0, 0, Color::BLACK);
    m_list = addNew<List<PageItem>>();
    m_list->setLayout(PagedGridLayout{.gap = PAGE_GAP});
    m_list->setSnapToPages(true);
    m_list->setVerticalScrollPolicy(ScrollPolicy::Off);
    addCloseButton();

    fitStage();
    stage().addEventListener(Stage::RESIZE, lifetime(), [this] { fitStage(); });
    // The pages keep no copy of their pixels.
    stage().addEventListener(Stage::CONTEXT_RESTORED, lifetime(), [this] { fetchPages(); });
    stage().keyboard().addKeyHandler({lifetime(), [this](const KeyEvent& event) {
                                          const bool closes = event.key == Qt::Key_Back;
                                          if (closes)
                                              close();
                                          return closes;
                                      }});
}

// Only a change of size needs work here, as the list looks after its own items.
void TutorialView::draw() {
    if (!isInvalid(Invalid::SIZE))
        return;
    m_background->setSize(actualWidth(), actualHeight());
    m_list->setSize(actualWidth(), actualHeight());
    // The factory captures the size by value, so it has to be set again after each resize;
    // otherwise new pages would keep the old measures.
    m_list->setItemRendererFactory(lifetime(), [size = actualSize()] {
        auto page = std::make_shared<PageItemRenderer>();
        page->setSize(size.width(), size.height());
        page->setTextColor(Color::WHITE);
        return page;
    });
    m_closeButton->setX(actualWidth() - CLOSE_BUTTON_SIDE);
    m_closeBacking->setPosition(m_closeButton->bounds().center());
}

// Cancelling comes first, so that the download chain does not go on for a view that is being torn
// down. m_list is null if the view never initialised.
void TutorialView::onDispose() {
    m_loader.cancel();
    if (m_list)
        m_list->setItems({});
    Control::onDispose();
}

void TutorialView::addCloseButton() {
    m_closeBacking = addNew<Quad>(CLOSE_BACKING_SIDE, CLOSE_BACKING_SIDE, Color::WHITE);
    m_closeBacking->centerPivot();
    m_closeButton = addNew<Button>();
    m_closeButton->setName("closeButton");
    m_closeButton->setSize(CLOSE_BUTTON_SIDE, CLOSE_BUTTON_SIDE);
    m_closeButton->setDefaultIcon(ButtonFactory::imageByTexture("closeButton"));
    m_closeButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { close(); });
}

void TutorialView::fitStage() {
    setSize(stage().stageWidth(), stage().stageHeight());
}

// Starts from an empty list, or the pages already loaded would appear twice after a restored
// context.
void TutorialView::fetchPages() {
    m_list->setItems({});
    fetchPage(0);
}

// Ends the chain once the index reaches the number of URLs, which also covers an empty list.
// Loading one at a time keeps the pages in the order of m_urls.
void TutorialView::fetchPage(int index) {
    if (index >= m_urls.size())
        return;
    const auto onPicture = [this, index](const QImage& picture, const QString&) {
        // A picture that failed to load is left out, but the chain still moves on: if page 2
        // fails, page 3 follows page 1.
        if (!picture.isNull())
            addPages({PageItem{{}, Texture::fromImage(picture, assetManager().scaleFactor(), {})}});
        fetchPage(index + 1);
    };
    m_loader.download(m_urls[index], {lifetime(), onPicture});
}

// Ads come back here and not in onDispose(), so a carousel that is disposed in another way leaves
// them hidden.
void TutorialView::close() {
    dispose();
    FlurryAds::show();
}

} // namespace gearwick
