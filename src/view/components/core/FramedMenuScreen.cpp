/*
 * Builds the frame, its handle and an optional menu band, and moves the drawer by changing the
 * frame's height. Full height means closed; full height less menuHeight() means open. Drags,
 * animations and an unanimated closing go through setFrameHeight(), which reports a change of
 * visibility and lays out the parts again. When a drag ends, endDrag() picks the side to settle on
 * and animateDrawer() goes there.
 */
#include "view/components/core/FramedMenuScreen.h"

#include "platform/display/Tween.h"
#include "platform/runtime/Numbers.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr double HANDLE_LEFT_CAP = 20;
constexpr double HANDLE_MIDDLE = 21;
constexpr double HANDLE_BOTTOM_MARGIN = 6;
constexpr QMarginsF HANDLE_REACH{30, 10, 30, 10};
constexpr double HANDLE_TITLE_TOP = 2;
constexpr double HANDLE_TITLE_HEIGHT = 13;
constexpr double MENU_TOP_CAP = 1;
constexpr double MENU_MIDDLE = 2;
constexpr Seconds DRAWER_DURATION = 0.3s;

} // namespace

void FramedMenuScreen::openMenu() {
    animateDrawer(true);
}

void FramedMenuScreen::closeMenu(bool animated, Callback<void()> resultHandler) {
    if (animated)
        animateDrawer(false, std::move(resultHandler));
    else
        setFrameHeight(actualHeight());
}

void FramedMenuScreen::checkAndInformForMenuStatus() {
    // One point less than full height already counts as visible. Before initialize() there is no
    // frame, and the menu counts as hidden.
    const bool visible = m_frameImage && m_frameImage->height() < actualHeight();
    // The new state is stored before the hooks run, so a hook that calls this method again is not
    // called twice.
    if (std::exchange(m_menuVisible, visible) == visible)
        return;
    if (visible)
        menuShown();
    else
        menuHidden();
}

int FramedMenuScreen::handleWidth() const {
    return truncateToInt(handleTexture()->width());
}

void FramedMenuScreen::initialize() {
    StackedScreen::initialize();
    addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) { touchHandler(event); });

    m_frameImage = ButtonFactory::roundFrame();
    addChild(m_frameImage);
    m_handleBarImage = addNew<Scale3Image>(handleTexture(), HANDLE_LEFT_CAP, HANDLE_MIDDLE);
    m_handleBarImage->setWidth(handleWidth());
    if (const auto texture = menuBackgroundTexture())
        m_menuBackground = addNew<Scale3Image>(texture, MENU_TOP_CAP, MENU_MIDDLE, Scale3Image::Direction::Vertical);
    m_handleTitleLabel =
        addNew<MultilingualLabel>(TextFormat{Font::ARIAL, 7, Color::TAB_TITLE, HorizontalAlign::Center});

    m_arrowImage = ButtonFactory::imageByTexture("brandsMenuArrow");
    m_arrowImage->setPivotX(m_arrowImage->width() / 2);
    m_arrowImage->setVisible(false);
    addChild(m_arrowImage);
}

void FramedMenuScreen::draw() {
    if (isInvalid(Invalid::SIZE)) {
        // A new size puts the frame back to full height, which is the closed position.
        m_frameImage->setSize(actualWidth(), actualHeight());
        layoutMenuViews();
    }
    if (isInvalid(Invalid::DATA))
        m_handleTitleLabel->setText(m_handleTitle);
}

void FramedMenuScreen::layoutMenuViews() {
    m_handleBarImage->setPosition(truncateToInt((m_frameImage->width() - m_handleBarImage->width()) / 2),
                                  m_frameImage->height() - m_handleBarImage->height() - HANDLE_BOTTOM_MARGIN);
    m_handleTitleLabel->setPosition(m_handleBarImage->x(), m_handleBarImage->y() + HANDLE_TITLE_TOP);
    m_handleTitleLabel->setSize(m_handleBarImage->width(), HANDLE_TITLE_HEIGHT);
    if (m_menuBackground) {
        // The band hangs from the frame's lower edge, so it moves up into the screen as the frame
        // shrinks.
        m_menuBackground->setY(truncateToInt(m_frameImage->height()));
        m_menuBackground->setSize(actualWidth(), menuHeight());
    }
}

void FramedMenuScreen::touchHandler(const TouchEvent& event) {
    const auto touch = event.touchOn(*this);
    if (menuAlwaysOpen || !touch)
        return;
    if (touch->phase == TouchPhase::Began)
        beginDrag(*touch);
    // Only the finger that began the drag may move or release the drawer.
    if (!m_drag || m_drag->touchId != touch->id)
        return;

    if (touch->phase == TouchPhase::Moved) {
        // With a frame 768 high, a drag from y 750 to y 700 gives a height of 718. A menu of 100
        // keeps the result between 668 and 768.
        const double height = truncateToInt(m_drag->startHeight + touch->position.y() - m_drag->startY);
        setFrameHeight(std::clamp(height, openHeight(), actualHeight()));
    } else if (touch->isOver()) {
        endDrag(*touch, *std::exchange(m_drag, std::nullopt));
    }
}

void FramedMenuScreen::menuShown() {
    if (m_menuBackground)
        m_menuBackground->setVisible(true);
}

void FramedMenuScreen::menuHidden() {
    if (m_menuBackground)
        m_menuBackground->setVisible(false);
}

void FramedMenuScreen::beginDrag(const Touch& touch) {
    // A touch that begins ends the earlier drag, even when it misses the handle.
    m_drag.reset();
    // The reach adds 30 on either side and 10 above and below, so a handle of 60 by 15 takes
    // touches over 120 by 35.
    if (handleTouchable && (m_handleBarImage->bounds() + HANDLE_REACH).contains(touch.position))
        m_drag = Drag{touch.id, touch.position.y(), m_frameImage->height()};
}

void FramedMenuScreen::endDrag(const Touch& touch, const Drag& drag) {
    // The running animation already takes the drawer to one of its ends.
    if (tweening())
        return;
    const double height = m_frameImage->height();
    // With a height of 768 and a menu of 100 the middle is 718.
    const double bandMiddle = actualHeight() - menuHeight() / 2.0;
    // A cancelled touch settles on the nearer side by the frame's height. An unchanged height
    // counts as a tap and toggles the drawer. Otherwise the finger's place decides, and truncation
    // asks for a full point above the middle: with a middle of 718, 717 opens and 717.5 closes.
    if (touch.phase == TouchPhase::Cancelled)
        animateDrawer(height < bandMiddle);
    else if (height == drag.startHeight)
        animateDrawer(height == actualHeight());
    else
        animateDrawer(truncateToInt(touch.position.y() - bandMiddle) < 0);
}

/// An animation that is under way goes on beneath the new one, so that its result handler is not lost.
void FramedMenuScreen::animateDrawer(bool open, Callback<void()> resultHandler) {
    // A count and not a flag, since animations may overlap and tweening() has to hold until the
    // last one ends.
    ++m_runningAnimations;
    tween(lifetime(), DRAWER_DURATION, Easing::EaseOut)
        .animate([this] { return m_frameImage ? m_frameImage->height() : actualHeight(); },
                 [this](double height) { setFrameHeight(height); }, open ? openHeight() : actualHeight())
        .onComplete([this, resultHandler = std::move(resultHandler)] {
            // Counted down first, so that the handler does not see its own animation as still
            // running.
            --m_runningAnimations;
            resultHandler();
        });
}

void FramedMenuScreen::setFrameHeight(double height) {
    // The drawer may be opened or closed before initialize(), when there is no frame to move.
    if (!m_frameImage)
        return;
    m_frameImage->setHeight(height);
    checkAndInformForMenuStatus();
    layoutMenuViews();
}

} // namespace gearwick
