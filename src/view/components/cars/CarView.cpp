/*
 * Connects the helpers that draw, load, turn, pick and photograph a car. A full update places the
 * tiles, paints the slots, starts the load queue and the turntable, and then lets the queue
 * advance. Touches go through the gestures to the turntable, the zoom or the part picker, and each
 * new frame comes back through frameChanged(). Handlers and event listeners may release or dispose
 * the view in the middle of a call, so several methods hold a reference to it until they return.
 */
#include "view/components/cars/CarView.h"

#include "com/utils/Logger.h"
#include "model/cars/Car.h"
#include "model/cars/CarBackground.h"
#include "model/parts/Part.h"
#include "model/parts/PartColor.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/runtime/Numbers.h"
#include "view/components/cars/CameraMode.h"
#include "view/components/cars/CarBackdrop.h"
#include "view/components/cars/CarGestures.h"
#include "view/components/cars/CarTile.h"
#include "view/components/cars/PartPicker.h"
#include "view/components/cars/PartStates.h"
#include "view/components/cars/SlotPainter.h"
#include "view/components/cars/SnapShotFramesContainer.h"
#include "view/components/cars/SnapshotCapture.h"
#include "view/components/cars/TileLoadQueue.h"
#include "view/components/cars/Turntable.h"

namespace gearwick {

namespace {

constexpr auto MODULE = "CarView";

/// The car's box before calculateHeight().
constexpr QSize FIRST_CAR_BOX{0, 140};
/// In pixels of the layer pictures.
constexpr QSize CAR_PIXELS{300, 373};
/// In points, below the car.
constexpr int GROUND_HEIGHT = 40;

constexpr Seconds ZOOM_RESET_TIME = 0.3s;
/// How long a frame has to stand before its hit masks are worth loading.
constexpr Seconds CURATE_DELAY = 0.3s;

} // namespace

// The helpers are made in the order in which the members are declared, since later ones take
// references to earlier ones. The backdrop is added before the frames and so lies below them. The
// gestures follow in the body, once their handlers are filled in.
CarView::CarView()
    : m_backdrop(addNew<CarBackdrop>()), m_frames(addNew<SnapShotFramesContainer>()),
      m_loads(std::make_unique<TileLoadQueue>(
          Callback<void(double)>{lifetime(), [this](double share) { reportProgress(share); }})),
      m_tiles(std::make_unique<CarTiles>(*m_frames, *m_loads)),
      m_turntable(std::make_unique<Turntable>(*m_frames, Callback<void()>{lifetime(), [this] { frameChanged(); }})),
      m_picker(std::make_unique<PartPicker>(*m_frames, *m_tiles)),
      m_snapshots(std::make_unique<SnapshotCapture>(*this, *m_frames, *m_tiles)),
      m_camera(std::make_unique<CameraMode>(*this, *m_frames, *m_turntable)), m_carBox(FIRST_CAR_BOX) {
    CarGestures::Handlers handlers;
    handlers.pinched = {lifetime(), [this](double ratio) { zoomBy(ratio); }};
    handlers.tapped = {lifetime(), [this](const Touch& touch) { selectPartAt(touch); }};
    handlers.doubleTapped = {lifetime(), [this] { resetZoom(); }};
    m_gestures = std::make_unique<CarGestures>(*this, *m_turntable, std::move(handlers));

    // The tiles take no touches themselves: hitTest() gives touches to the view, and a tap reaches
    // a tile through the picker.
    m_frames->setTouchable(false);
    m_tiles->firstPictureHandler = {lifetime(), [this] { bubbleEvent(FIRST_IMAGE_DOWNLOADED); }};
    addEventListener(REMOVED_FROM_STAGE, lifetime(), [this] { stopCamera(); });
}

// Defined here, where the types behind the unique_ptr members are complete.
CarView::~CarView() = default;

// Ends the camera and the capture while the frames and tiles that they use are still there, then
// empties the queue before the tile groups.
void CarView::onDispose() {
    m_camera->stop(false);
    m_snapshots->cancel();
    m_loads->clear();
    m_tiles->clear();
    Control::onDispose();
}

// Layout and background

void CarView::calculateHeight() {
    // Gives 150 x 226: 300 * 0.5, and 40 + 373 * 0.5 = 226.5 without its fraction.
    m_carBox = {truncateToInt(CAR_PIXELS.width() * CarTile::SCALE),
                truncateToInt(GROUND_HEIGHT + CAR_PIXELS.height() * CarTile::SCALE)};
    layOut();
}

void CarView::setCarY(double y) {
    m_carY = y;
    layOut();
}

void CarView::draw() {
    // Only a new size needs this. calculateHeight() and setCarY() lay out by themselves.
    if (isInvalid(Invalid::SIZE))
        layOut();
}

void CarView::layOut() {
    // The frames are scaled around the middle of the view, and that point is placed at carY, so
    // zooming does not shift the car. In a view 400 points high with a box of 226, the frames
    // start at y 87.
    const QPointF middle(truncateToInt(actualWidth() / 2), truncateToInt(actualHeight() / 2));
    const double carY = m_carY.value_or(middle.y());
    m_backdrop->cover(actualSize(), carY);
    m_frames->setPivot(middle.x(), middle.y());
    m_frames->setPosition(middle.x(), carY);
    m_frames->setFramesY((actualHeight() - m_carBox.height()) / 2);
    m_camera->followCar();
}

void CarView::updateBackground() {
    if (isUsable())
        m_backdrop->setPersistentImageProvider(car->selectedBackground);
}

std::shared_ptr<ImageLoaderWithStates> CarView::backgroundImage() const {
    return m_backdrop;
}

std::shared_ptr<CarViewHost> CarView::host() const {
    return std::dynamic_pointer_cast<CarViewHost>(sharedFrom(parent()));
}

// Drawing

void CarView::updateWithPartSlots(const Slots& partSlots, bool colorUpdate, Callback<void()> completed) {
    if (!isUsable())
        return;
    const auto keepAlive = sharedFrom(this);
    // Read before the turntable is started below, or no update would count as the first.
    const bool isFirst = !m_turntable->isStarted();
    paintSlots(partSlots, colorUpdate);
    // Read now, because the handlers called below may change the slots.
    const bool endsInEmptySlot = !partSlots.empty() && !partSlots.back()->selectedPart;

    // A colour update does not restart the queue, so a load under way keeps its own `completed`.
    if (!colorUpdate)
        m_loads->start(currentFrame(), std::move(completed));
    m_turntable->start(car->stepOfFrameIndex);
    // Starting the turntable may show a frame, and a SHOW_FRAME listener may then have disposed
    // the view.
    if (!colorUpdate && !isFirst && !isDisposed())
        progressHandler(0);
    // Goes straight to the handler, past reportProgress(), so m_partsLoaded does not change before
    // the tiles are done.
    if (!colorUpdate && endsInEmptySlot && m_loads->hasTiles())
        progressHandler(1);
    // Comes last, so that the progress it reports follows the 0 above.
    m_loads->advance();
}

// The tiles are placed before painting, so that new ones start at the right origin. With
// frontBumperX 60, a view 450 wide and a box of 150, the origin is -30 + 150 = 120. The bumper
// then stands at 120 + 30 = 150, the left edge of the box.
void CarView::paintSlots(const Slots& partSlots, bool colorUpdate) {
    // All tiles share one origin, or a view that has changed its size would draw the car in pieces.
    m_tiles->place(-car->frontBumperX * CarTile::SCALE + (actualWidth() - m_carBox.width()) / 2, car->suspension);
    // Without a host, or before its car is loaded, no masks are drawn.
    const auto screen = host();
    SlotPainter painter(*car, *m_tiles,
                        {.colorsOnly = colorUpdate,
                         .neonOn = neonOn,
                         .allVinyls = allSlotUpdate,
                         .masks = partSlotMask,
                         .drawsMasks = screen && screen->isCarLoaded()});
    painter.paint(partSlots);
}

// m_partsLoaded is never reset, so later updates do not stop frameChanged() from loading hit
// masks. The masks of the present frame are loaded here, since a car at rest brings no frame
// change to do it.
void CarView::reportProgress(double share) {
    if (share >= 1) {
        m_partsLoaded = true;
        curate();
    }
    progressHandler(share);
}

void CarView::removePartSlot(const std::shared_ptr<PartSlot>& partSlot, bool byExcluding) {
    if (!isUsable() || !partSlot || !partSlot->selectedPart)
        return;
    const auto keepAlive = sharedFrom(this);
    SlotPainter::erase(*m_tiles, *partSlot);
    const Slots included = byExcluding ? Slots() : SlotPainter::includeExcludedBy(*car, *partSlot->selectedPart);
    // The erased tiles may have been the last ones that the queue waited for, so it has to look
    // again. With slots to bring back, the update does that itself.
    if (included.empty())
        m_loads->advance();
    else
        updateWithPartSlots(included);
}

void CarView::selectMaterialForState(PartSlot& partSlot) {
    PartStates::selectMaterialForState(partSlot);
}

void CarView::removeCurrentPartWithState(PartSlot& partSlot) {
    PartStates::removeCurrentPartWithState(partSlot);
}

// Keeps the x of the last update, so only sprung tiles change their place.
void CarView::updateSuspension() {
    if (isUsable())
        m_tiles->place(m_tiles->commonAX(), car->suspension);
}

// Turning and touching

void CarView::rotateToFrame(int index) {
    m_turntable->rotateToFrame(index);
}

void CarView::showFrame(int index, bool redraw) {
    const auto keepAlive = sharedFrom(this);
    m_turntable->showIndex(index, redraw);
}

int CarView::currentFrame() const {
    return m_turntable->currentFrame();
}

// In camera mode a new frame only makes the camera follow the car: no hit masks are touched and no
// SHOW_FRAME is sent.
void CarView::frameChanged() {
    if (isInCameraMode())
        return m_camera->followCar();
    // The hit masks belong to the frame just left. Each change also restarts the delay, so a
    // turning car loads none until one frame has stood for 0.3 seconds.
    decurate();
    m_curateTimer.cancel();
    if (m_partsLoaded && canTouchParts)
        timers().delayCall(m_curateTimer.lifetime(), CURATE_DELAY, [this] { curate(); });
    dispatchEvent(SHOW_FRAME, currentFrame());
}

void CarView::curate() {
    // Asked again, because the flag may have changed while the timer ran.
    if (canTouchParts)
        m_picker->loadHitMasks(currentFrame());
}

void CarView::decurate() {
    m_picker->unloadHitMasks();
}

DisplayObject* CarView::hitTest(QPointF local, HitMode mode) {
    if (DisplayObject* child = Control::hitTest(local, mode))
        return child;
    return acceptsHits(mode) && localBounds().contains(local) ? this : nullptr;
}

void CarView::touchHandler(const TouchEvent& event) {
    const auto keepAlive = sharedFrom(this);
    // The gesture handlers and their listeners run inside this call, so what they throw ends here
    // in the log.
    try {
        m_gestures->handle(event);
    } catch (const std::exception& error) {
        Logger::e("touchHandler", error, MODULE);
    }
}

bool CarView::zooming() const {
    return m_gestures->zooming();
}

double CarView::carScale() const {
    return m_frames->scaleX();
}

void CarView::zoomBy(double ratio) {
    // A zoom reset still running would pull the scale back against the fingers.
    removeTweensOf(*m_frames);
    // Each ratio applies to the present scale: 1.2 and a ratio of 1.5 give 1.8.
    m_frames->setScale(carScale() * ratio);
    m_camera->followCar();
}

void CarView::resetZoom() {
    if (!locked)
        tween(lifetime(), *m_frames, ZOOM_RESET_TIME, Easing::EaseInOut).scale(1);
}

void CarView::selectPartAt(const Touch& touch) {
    const auto part = canTouchParts && !locked ? m_picker->pick(currentFrame(), touch) : nullptr;
    const auto slot = part ? part->parentSlot.lock() : nullptr;
    // A tap that hits no part, or a part without a slot, leaves the saved vinyl as it was.
    if (!slot)
        return;
    const bool isVinyl = slot->name().contains(SlotName::AEROGRAPHY);
    // Both are set before the event goes out, so that its listeners can read them. The colour is a
    // copy, which later changes to the part's colour do not reach.
    saveSelectedPart = isVinyl ? part : nullptr;
    saveSelectedColor = isVinyl && part->color ? part->color->copy() : nullptr;
    dispatchEvent(PART_SLOT_SELECTED, slot);
}

// Pictures

void CarView::getSnapShotForFrame(Callback<void(const CarSnapshots&)> completed) {
    if (isUsable())
        m_snapshots->start(std::move(completed));
}

QImage CarView::copyToBitmap() {
    // Applies a pending layout first, so that the picture shows the present size.
    validate();
    const int scale = stage().contentScale();
    // At a content scale of 2, a view of 400 x 300 points gives 800 x 600 pixels.
    return stage().drawToImage(*this, (actualSize() * scale).toSize(), QTransform::fromScale(scale, scale));
}

void CarView::startCamera(const CarViewHost::Views& hiddenViews) {
    // Needs the stage, since leaving it ends camera mode through the listener set in the
    // constructor.
    if (isUsable() && isOnStage())
        m_camera->start(hiddenViews);
}

QImage CarView::stopCamera(bool takePicture) {
    const auto keepAlive = sharedFrom(this);
    return m_camera->stop(takePicture);
}

bool CarView::isInCameraMode() const {
    return m_camera->isOn();
}

} // namespace gearwick
