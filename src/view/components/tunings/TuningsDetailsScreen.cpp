/*
 * Shows one tuning at a time and moves through the garage with two arrows. initialize() builds the
 * views, then announceSelection() resets the state for the selected tuning, and CHANGE invites a
 * listener to supply the car through showCar(). Loading progress comes in from the CarSlider's
 * callback and ends in reportProgress(), which sets m_carLoaded at a share of 1. slide() goes
 * through the same round for a neighbour, with CHANGE held back until the slide has ended.
 * Deleting, editing and sharing are left to listeners of the relayed events.
 */
#include "view/components/tunings/TuningsDetailsScreen.h"

#include "model/cars/Car.h"
#include "model/tunings/Tuning.h"
#include "platform/runtime/Numbers.h"
#include "view/ShareMenuButton.h"
#include "view/components/cars/CarView.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/Style.h"
#include "view/components/tuning/panels/TuningProgressBar.h"
#include "view/components/tunings/CarSlider.h"
#include "view/components/tunings/TuningPartsView.h"

#include <numbers>

namespace gearwick {

namespace {

constexpr int HANDLE_WIDTH = 150;
constexpr int MENU_HEIGHT = 70;
constexpr double PARTS_BELOW_FRAME = 2;

constexpr double PREVIOUS_ARROW_MARGIN = 5;
constexpr double NEXT_ARROW_MARGIN = 4;
constexpr double BUTTON_GAP = 10;

constexpr QSizeF TITLE_SIZE{200, 15};
constexpr double TITLE_Y = 15;
constexpr double TITLE_FONT_SIZE = 14;
constexpr Rgb TITLE_COLOR = 0xFEFFFF;

constexpr double PROGRESS_WIDTH_SHARE = 0.25;
constexpr double PROGRESS_ABOVE_FRAME_EDGE = 30;
/// Shows that loading has begun.
constexpr double PROGRESS_SLIVER = 0.01;

// A null tuning, a tuning without a car and a car with an empty display name all give the bare
// title.
QString titleFor(const std::shared_ptr<Tuning>& tuning) {
    const QString carName = tuning && tuning->car ? tuning->car->displayName : QString();
    return carName.isEmpty() ? QString("Gearwick") : "Gearwick of " + carName;
}

} // namespace

TuningsDetailsScreen::TuningsDetailsScreen(std::shared_ptr<TuningCollection> tuningsListCollection, int selectedIndex)
    : m_cursor(std::move(tuningsListCollection), selectedIndex) {}

// The car must not be null, since its part slots are read here. The titles are set again because
// the tuning may have received its car after announceSelection() ran. The buttons stay as they
// are; enabling them is up to the caller.
void TuningsDetailsScreen::showCar(const std::shared_ptr<Car>& car) {
    updateTitles();
    m_tuningPartsView->setCar(car);

    CarView& view = *carView();
    view.car = car;
    view.calculateHeight();
    view.updateBackground();
    view.updateWithPartSlots(car->selectedPartSlotList());
    reportProgress(PROGRESS_SLIVER);
}

const std::shared_ptr<CarView>& TuningsDetailsScreen::carView() const {
    return m_cars->carView();
}

void TuningsDetailsScreen::enableButtons(bool enabled) {
    for (const auto& button : buttons())
        setAvailable(*button, enabled);
    // The share menu belongs to a button that has just become unavailable, so it must not stay
    // open.
    if (!enabled)
        m_shareButton->closeMenu();
}

void TuningsDetailsScreen::enableArrows(bool enabled) {
    // The flag is kept apart from the cursor, so a later change of the collection cannot bring
    // back arrows that were disabled here.
    m_arrowsEnabled = enabled;
    updateArrows();
}

void TuningsDetailsScreen::beginScreenShot(Callback<void()> resultHandler) {
    menuAlwaysOpen = true;
    // m_controls stands for all its children, so a button or bar added to it later fades without
    // being listed here.
    m_fade.fadeOut({menuBackground(), frameImage(), handleBarImage(), handleTitleLabel(), arrowImage(), m_controls},
                   std::move(resultHandler));
}

void TuningsDetailsScreen::endScreenShot() {
    menuAlwaysOpen = false;
    m_fade.fadeIn();
}

void TuningsDetailsScreen::updateWithLanguage(const Language& language) {
    // The labels and the parts view are created in initialize(); before that their pointers are
    // null.
    if (!isInitialized())
        return;
    // The handle shows the name that the user typed, which is no text of any translation.
    handleTitleLabel()->updateWithLanguage({.code = "en-US"});
    m_tuningPartsView->updateWithLanguage(language);
    m_titleLabel->updateWithLanguage(language);
}

std::shared_ptr<Texture> TuningsDetailsScreen::handleTexture() const {
    return assetManager().getTexture("chooseModelHandle");
}

int TuningsDetailsScreen::handleWidth() const {
    return HANDLE_WIDTH;
}

std::shared_ptr<Texture> TuningsDetailsScreen::menuBackgroundTexture() const {
    return assetManager().getTexture("tuningDetailsMenuBackground");
}

int TuningsDetailsScreen::menuHeight() const {
    return MENU_HEIGHT;
}

void TuningsDetailsScreen::initialize() {
    // The background and the cars are added before the base builds its frame and menu, which puts
    // them behind both. The controls and the title come after it, in front.
    m_background = addNew<Image>(assetManager().getTexture("carBackground"));
    m_cars = addNew<CarSlider>(Callback<void(double)>{lifetime(), [this](double share) { reportProgress(share); }});
    FramedMenuScreen::initialize();
    frameImage()->setTouchable(false);

    m_controls = addNew<Sprite>();
    m_previousButton = addArrow("previousTuning", Direction::Previous);
    m_nextButton = addArrow("nextTuning", Direction::Next);
    // Both arrows use one texture. The pivot was centred in addArrow(), so half a turn leaves the
    // arrow in its place.
    m_nextButton->setRotation(std::numbers::pi);
    addButtons();
    m_tuningPartsView = m_controls->addNew<TuningPartsView>(MENU_HEIGHT);
    m_progressBar = m_controls->addNew<TuningProgressBar>();
    m_progressBar->setTouchable(false);
    m_titleLabel =
        addNew<MultilingualLabel>(TextFormat{Font::CURSIVE, TITLE_FONT_SIZE, TITLE_COLOR, HorizontalAlign::Center});
    m_titleLabel->setTouchable(false);
    initializeBackButton();
    if (backButton())
        m_controls->addChild(backButton());

    // A refill or an added batch can give the tuning a neighbour or take one away without any step
    // of the cursor.
    for (const auto& change : {TuningCollection::RESET, TuningCollection::ITEMS_APPENDED})
        m_cursor.tunings().addEventListener(change, lifetime(), [this] { updateArrows(); });
    // The reset has to come before CHANGE. A listener may call showCar() at once, and a later
    // reset would wipe out the progress of that car.
    announceSelection();
    dispatchEvent(CHANGE);
}

void TuningsDetailsScreen::draw() {
    FramedMenuScreen::draw();
    if (!isInvalid(Invalid::SIZE))
        return;
    m_background->setSize(actualWidth(), actualHeight());
    m_titleLabel->setSize(TITLE_SIZE.width(), TITLE_SIZE.height());
    m_titleLabel->setPosition((actualWidth() - TITLE_SIZE.width()) / 2, TITLE_Y);
    layoutButtons();
}

void TuningsDetailsScreen::layoutMenuViews() {
    FramedMenuScreen::layoutMenuViews();
    const double frameHeight = frameImage()->height();
    m_cars->layout(actualSize(), truncateToInt(frameHeight / 2));
    m_tuningPartsView->setY(frameHeight + PARTS_BELOW_FRAME);
    m_tuningPartsView->setSize(actualWidth(), MENU_HEIGHT);
    m_progressBar->setWidth(actualWidth() * PROGRESS_WIDTH_SHARE);
    // At a width of 480 the bar is 120 wide and starts at x = 180.
    m_progressBar->setPosition((actualWidth() - m_progressBar->width()) / 2, frameHeight - PROGRESS_ABOVE_FRAME_EDGE);
}

void TuningsDetailsScreen::touchHandler(const TouchEvent& event) {
    // The car sees the touch first, so that zooming() is asked after this event and not before it.
    // The base comes last because handleTouchable must be decided by then: the handle reacts only
    // with a loaded car, no zoom and a closed share menu.
    carView()->touchHandler(event);
    handleTouchable = m_carLoaded && !carView()->zooming() && !m_shareButton->open_b();
    FramedMenuScreen::touchHandler(event);
}

std::shared_ptr<Button> TuningsDetailsScreen::addArrow(const QString& name, Direction direction) {
    const auto arrow = m_controls->addNew<ExtentedButton>();
    arrow->setName(name);
    arrow->setDefaultSkin(ButtonFactory::imageByTexture("scrollButton"));
    arrow->centerPivot();
    arrow->addEventListener(Button::TRIGGERED, lifetime(), [this, direction] { slide(direction); });
    return arrow;
}

void TuningsDetailsScreen::addButtons() {
    // The inner handler copies the target event, since it runs long after this call has returned.
    const auto relay = [this](Button& button, EventType<> from, EventType<> to) {
        button.addEventListener(from, lifetime(), [this, to] { dispatchEvent(to); });
    };
    m_deleteButton = ButtonFactory::circleButton("delete");
    m_tuningButton = ButtonFactory::circleButton("tuningButton");
    m_shareButton = ButtonFactory::menuOfShareButton("shareButton");
    relay(*m_deleteButton, Button::TRIGGERED, DELETE_SELECTED);
    relay(*m_tuningButton, Button::TRIGGERED, TUNING_BUTTON_SELECTED);
    relay(*m_shareButton, ShareMenuButton::FACEBOOK_CHOSEN, SHARE_FB_SELECTED);
    relay(*m_shareButton, ShareMenuButton::VK_CHOSEN, SHARE_VK_SELECTED);
    // A tap on the share button only opens its menu; the events that leave the screen come from
    // the choice made there.
    m_shareButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { m_shareButton->openMenu(); });
    for (const auto& button : buttons())
        m_controls->addChild(button);
}

/// From right to left.
std::array<std::shared_ptr<Button>, 3> TuningsDetailsScreen::buttons() const {
    return {m_deleteButton, m_tuningButton, m_shareButton};
}

void TuningsDetailsScreen::layoutButtons() {
    // Positions refer to the centre of an arrow because of its centred pivot, hence the half
    // width. The two share a texture, so one width serves both.
    const double halfArrow = m_nextButton->width() / 2;
    m_previousButton->setPosition(PREVIOUS_ARROW_MARGIN + halfArrow, actualHeight() / 2);
    m_nextButton->setPosition(actualWidth() - NEXT_ARROW_MARGIN - halfArrow, actualHeight() / 2);

    double x = actualWidth();
    for (const auto& button : buttons()) {
        // Each button moves x left by its own width and a gap. At a width of 480 with buttons 30
        // wide, they stand at 440, 400 and 360.
        x -= BUTTON_GAP + button->width();
        button->setPosition(x, BUTTON_GAP);
    }
}

bool TuningsDetailsScreen::canSlide(Direction direction) const {
    return m_arrowsEnabled && m_cursor.canStep(direction);
}

void TuningsDetailsScreen::slide(Direction direction) {
    // A running slide is tested here and not in canSlide(), so the arrows do not dim merely
    // because a slide is under way.
    if (!canSlide(direction) || m_cars->isSliding())
        return;
    // The cursor moves first, since announceSelection() reads the titles and the arrows from it.
    // Touches stay off until the slide ends, and the parts are emptied because they belong to the
    // tuning that is leaving.
    m_cursor.step(direction);
    closeMenu();
    setTouchable(false);
    m_tuningPartsView->setCar(nullptr);
    announceSelection();

    // The next tuning enters from the right and the previous one from the left, matching the sides
    // of the arrows.
    const auto side = direction == Direction::Next ? CarSlider::From::Right : CarSlider::From::Left;
    m_cars->slide(side, {lifetime(), [this] {
                             setTouchable(true);
                             dispatchEvent(CHANGE);
                         }});
    dispatchEvent(SLIDE_STARTED);
}

/// Shows what is known of the selected tuning before its car has come.
void TuningsDetailsScreen::announceSelection() {
    // The car of the tuning before has gone, so a car handed to the editor now is one that is still loading.
    m_carLoaded = false;
    // Nothing in this class enables the buttons again, so whoever handles CHANGE has to do so
    // through enableButtons().
    enableButtons(false);
    updateArrows();
    updateTitles();
    m_progressBar->setProgress(0);
    reportProgress(PROGRESS_SLIVER);
}

void TuningsDetailsScreen::updateArrows() {
    // A dimmed arrow goes on taking touches, so that a tap too many does not reach the car.
    m_previousButton->setAlpha(canSlide(Direction::Previous) ? 1 : DIMMED_ALPHA);
    m_nextButton->setAlpha(canSlide(Direction::Next) ? 1 : DIMMED_ALPHA);
}

// Called both before and after the car is known, so it must cope with a null tuning and a tuning
// without a car.
void TuningsDetailsScreen::updateTitles() {
    m_titleLabel->setText(titleFor(selectedTunning()));
    setHandleTitle(selectedTunning() ? selectedTunning()->name : QString());
}

void TuningsDetailsScreen::reportProgress(double progress) {
    m_progressBar->report(progress);
    // A smaller share never lowers the flag; only announceSelection() does, when another tuning is
    // selected.
    if (progress >= 1)
        m_carLoaded = true;
}

} // namespace gearwick
