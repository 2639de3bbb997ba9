/*
 * Builds a page from a background and a scroll container, with a title and underline if a title
 * was set before initialize(). draw() fits the background to the screen and centres the title.
 */
#include "view/components/core/FormScreen.h"

#include "platform/runtime/Numbers.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr Rgb TITLE_COLOR = 0x6C7578;
constexpr QSizeF TITLE_SIZE{200, 15};
constexpr double TITLE_MARGIN = 10;

} // namespace

void FormScreen::initialize() {
    StackedScreen::initialize();
    m_backgroundQuad = addNew<Quad>(0, 0, Color::FORM_BACKGROUND);
    m_scrollContainer = addNew<ScrollContainer>();
    if (!m_title.isEmpty()) {
        m_titleLabel = m_scrollContainer->addNewItem<MultilingualLabel>(TextFormat{Font::ARIAL, 10, TITLE_COLOR});
        m_titleLabel->setSize(TITLE_SIZE.width(), TITLE_SIZE.height());
        m_titleLabel->setPadding({TITLE_OUTSET, 0, 0, 0});
        m_underlineQuad = m_scrollContainer->addNewItem<Quad>(TITLE_SIZE.width(), 1, TITLE_COLOR);
    }
    initializeBackButton();
}

void FormScreen::draw() {
    StackedScreen::draw();
    m_backgroundQuad->setSize(actualWidth(), actualHeight());
    if (!m_titleLabel)
        return;
    const int left = truncateToInt((actualWidth() - TITLE_SIZE.width()) / 2);
    m_titleLabel->setText(m_title);
    // On a screen 768 wide, left is 284. The label starts TITLE_OUTSET before that, and its left
    // padding of the same size brings the text back in line with the underline.
    m_titleLabel->setPosition(left - TITLE_OUTSET, TITLE_MARGIN);
    m_underlineQuad->setPosition(left, TITLE_MARGIN + TITLE_SIZE.height() + TITLE_MARGIN);
}

} // namespace gearwick
