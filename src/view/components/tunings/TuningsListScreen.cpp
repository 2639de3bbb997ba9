/*
 * Shows the garage as a list that scrolls sideways in pages, and reports reached pages and
 * selected tiles as events. The tunings come in through addTunings() and live in the list's own
 * data provider, which addedTunings() shares with others. All reports of a page pass through
 * reachPage(), from the start, a refresh or a scroll.
 */
#include "view/components/tunings/TuningsListScreen.h"

#include "platform/controls/FormFactor.h"
#include "platform/display/Quad.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/core/Style.h"
#include "view/components/tunings/TuningItemRenderer.h"

namespace gearwick {

namespace {

constexpr double TABLET_TOP_BAR_HEIGHT = 35;
constexpr double PHONE_TOP_BAR_HEIGHT = 40;
constexpr double LABEL_HEIGHT = 13;
constexpr double FONT_SIZE = 10;
constexpr Rgb MESSAGE_COLOR = 0x333333;

/// Between the frame's outline and the list.
constexpr QMarginsF LIST_MARGINS{5, 0, 5, 11};
constexpr int COLUMNS = 3;
constexpr int ROWS = 2;
constexpr double TILE_GAP = 10;
/// What the frame holds besides the tiles: margins and gaps.
constexpr QSizeF SPACE_AROUND_TILES{66, 30};

TextFormat centredText(Rgb color) {
    return {Font::ARIAL, FONT_SIZE, color, HorizontalAlign::Center};
}

// Centres one line of text vertically: in an area 40 high it starts at 13.5.
void layoutLine(Label& label, QSizeF area) {
    label.setSize(area.width(), LABEL_HEIGHT);
    label.setY((area.height() - LABEL_HEIGHT) / 2);
}

} // namespace

// Members are initialised in the order of their declaration, so m_list has to be declared before
// the label that is placed inside it. The frame is added after the list and covers it, which is
// why it must let touches through.
TuningsListScreen::TuningsListScreen()
    : m_background(addNew<Quad>(0, 0, Color::PANEL)), m_list(addNew<List<std::shared_ptr<Tuning>>>()),
      m_noTuningsLabel(m_list->addNew<MultilingualLabel>(centredText(MESSAGE_COLOR))),
      m_frame(ButtonFactory::roundFrame()) {
    setUpList();
    m_noTuningsLabel->setVisible(false);
    m_frame->setTouchable(false);
    addChild(m_frame);
    m_topBar = addNew<Quad>(0, 0, Color::CHROME);
    m_titleLabel = addNew<MultilingualLabel>(centredText(Color::TAB_TITLE));
}

int TuningsListScreen::pagesCount() const {
    return m_refreshed ? 1 : m_list->horizontalPageCount();
}

void TuningsListScreen::addTunings(std::vector<std::shared_ptr<Tuning>> tunings) {
    // Even an empty batch ends the refreshed state, after which the page count is the list's own
    // again.
    m_refreshed = false;
    addedTunings()->appendAll(std::move(tunings));
}

void TuningsListScreen::refresh() {
    addedTunings()->clear();
    // The flag is set before the page is reported. A listener that adds tunings at once clears it,
    // and setting it afterwards would undo that.
    m_refreshed = true;
    reachPage(0);
}

void TuningsListScreen::showNoTuningsMessage(bool visible) {
    m_noTuningsLabel->setVisible(visible);
}

void TuningsListScreen::updateWithLanguage(const Language& language) {
    m_titleLabel->updateWithLanguage(language);
    m_titleLabel->setText(language.translate("mob_garage", "myGarage").toUpper());
    m_noTuningsLabel->updateWithLanguage(language);
    m_noTuningsLabel->setText(language.translate("mob_garage", "yourGarageIsEmpty").toUpper());
}

void TuningsListScreen::initialize() {
    StackedScreen::initialize();
    initializeBackButton();
    reachPage(0);
}

void TuningsListScreen::draw() {
    if (!isInvalid(Invalid::SIZE))
        return;
    const double topBarHeight = isTablet() ? TABLET_TOP_BAR_HEIGHT : PHONE_TOP_BAR_HEIGHT;
    m_background->setSize(actualWidth(), actualHeight());
    m_topBar->setSize(actualWidth(), topBarHeight);
    layoutLine(*m_titleLabel, {actualWidth(), topBarHeight});
    m_frame->setY(topBarHeight);
    m_frame->setSize(actualWidth(), actualHeight() - topBarHeight);
    layoutList(topBarHeight);
}

void TuningsListScreen::setUpList() {
    m_list->setLayout(PagedGridLayout{.gap = TILE_GAP});
    m_list->setSnapToPages(true);
    m_list->setVerticalScrollPolicy(ScrollPolicy::Off);
    m_list->addEventListener(Scroller::SCROLL, lifetime(), [this] {
        // Scrolling sends many events within one page; comparing with the last reported page lets
        // only a change through.
        if (m_list->horizontalPageIndex() != m_pageReached)
            reachPage(m_list->horizontalPageIndex());
    });
    m_list->addEventListener(CHANGE, lifetime(), [this] {
        // Clearing the selection leaves the index at -1, and such a change is not a choice of a
        // tile.
        if (selectedIndex() >= 0)
            dispatchEvent(TUNING_SELECTED);
    });
}

// On a screen of 480 by 320 with a bar of 40, the framed area is 480 by 280. The list gets 470 by
// 269 at (5, 40), and a tile 138 by 125, from (480 - 66) / 3 and (280 - 30) / 2.
void TuningsListScreen::layoutList(double topBarHeight) {
    const QRectF framed = localBounds().adjusted(0, topBarHeight, 0, 0);
    const QRectF list = framed - LIST_MARGINS;
    const QSizeF tiles = framed.size() - SPACE_AROUND_TILES;
    m_list->setPosition(list.topLeft());
    m_list->setSize(list.width(), list.height());
    m_list->setItemRenderer<TuningItemRenderer>(tiles.width() / COLUMNS, tiles.height() / ROWS);
    layoutLine(*m_noTuningsLabel, list.size());
}

void TuningsListScreen::reachPage(int index) {
    // Stored before the event goes out, so that a listener reads the new page from pageReached().
    m_pageReached = index;
    dispatchEvent(PAGE_REACHED);
}

} // namespace gearwick
