/*
 * Keeps the one stage of the process, collects what changed on it and turns that into frames.
 * Changes reach markChanged(), which records areas or, with m_changedAreas unset, the whole
 * picture, and calls m_wake; present() or presentOffscreen() then validates, picks the pixels to
 * redraw and hands them to paintAreas(). That empties the record and repaints each area, over kept
 * pixels where paintOverKept() can. Screenshots take the separate path of paintImage(), which does
 * not use up the record. Both paths end in paint(), which sets m_painting to hold off marks and
 * validation.
 */
#include "platform/display/Stage.h"

#include "platform/display/Painter.h"
#include "platform/display/TouchRouter.h"
#include "platform/display/gl/GraphicsContext.h"
#include "platform/display/gl/Renderer.h"
#include "platform/runtime/UncaughtErrors.h"

#include <QPainter>
#include <QScopedValueRollback>

#include <stdexcept>

namespace gearwick {

namespace {

/// Larger pictures are drawn in pieces of this size, which every GPU can draw into.
constexpr int PIECE_SIZE = 2048;
/// Beyond this many separate changed areas, one that holds them all is drawn.
constexpr std::size_t MOST_CHANGED_AREAS = 8;
/// Pixels around a changed area that are drawn anew too, as smoothed edges reach a little beyond an object.
constexpr QMargins CHANGED_AREA_MARGIN(2, 2, 2, 2);

/// Adds `area`, where `objects` changed; overlapping areas become one.
template <class Area>
void addArea(std::vector<Area>& areas, Area added) {
    if (added.area.isEmpty())
        return;
    const auto join = [](Area& into, const Area& other) {
        into.area |= other.area;
        for (std::size_t i = 0; i < other.objects.size(); ++i) {
            if (std::ranges::find(into.objects, other.objects[i]) == into.objects.end()) {
                into.objects.push_back(other.objects[i]);
                into.alive.push_back(other.alive[i]);
            }
        }
    };
    // Starts over after each merge, as the erasure ends the iterator's validity and the grown box
    // may now touch an area that was already passed. Each round removes one area, so the loop
    // ends; afterwards none of the areas overlap.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto other = areas.begin(); other != areas.end(); ++other) {
            if (other->area.intersects(added.area)) {
                join(added, *other);
                areas.erase(other);
                merged = true;
                break;
            }
        }
    }
    areas.push_back(std::move(added));
    if (areas.size() > MOST_CHANGED_AREAS) {
        Area united;
        for (const Area& each : areas)
            join(united, each);
        areas = {united};
    }
}

/// Whether the two name the same objects, in any order.
bool sameObjects(std::vector<const DisplayObject*> a, std::vector<const DisplayObject*> b) {
    std::ranges::sort(a);
    std::ranges::sort(b);
    return a == b;
}

Stage* theStage = nullptr;

} // namespace

Stage& stage() {
    if (!theStage)
        throw std::logic_error("There is no stage.");
    return *theStage;
}

bool hasStage() {
    return theStage != nullptr;
}

Stage::Stage(QSize screenSize)
    : m_touchRouter(std::make_unique<TouchRouter>(*this)), m_nativeLayer(std::make_shared<Sprite>()),
      m_screenSize(screenSize.expandedTo({1, 1})) {
    // Throwing here skips the destructor, so theStage still names the first stage.
    if (theStage)
        throw std::logic_error("There is a stage already.");
    m_renderer = std::make_unique<Renderer>();
    m_onStage = true;
    m_nativeLayer->m_onStage = true;
    theStage = this;
}

Stage::~Stage() {
    m_wake = {};
    m_keyboard.setFocusHandler({});
    guarded([this] {
        m_nativeLayer->disposeChildren();
        disposeChildren();
    });
    // Reset last, since children being disposed may still call stage().
    theStage = nullptr;
}

void Stage::setScreenSize(QSize size) {
    if (size.isEmpty() || size == m_screenSize)
        return;
    m_screenSize = size;
    guarded([this] { fitToScreen(); });
}

void Stage::setContentScale(int scale) {
    if (scale > 0 && std::exchange(m_contentScale, scale) != scale)
        fitToScreen();
}

// Whole division drops a partial point: 1001 pixels at scale 2 make 500 points. At least one point
// remains, so the scales in pointsToPixels() never divide by zero.
int Stage::stageWidth() const {
    return std::max(1, m_screenSize.width() / m_contentScale);
}

int Stage::stageHeight() const {
    return std::max(1, m_screenSize.height() / m_contentScale);
}

QRectF Stage::localBounds() const {
    return QRect(0, 0, stageWidth(), stageHeight());
}

// Uses the real ratio instead of m_contentScale, so that the truncated stage still fills the
// picture: 1001 pixels over 500 points give 2.002.
QTransform Stage::pointsToPixels(QSize pixelSize) const {
    const QSizeF pixels = pixelSize;
    return QTransform::fromScale(pixels.width() / stageWidth(), pixels.height() / stageHeight());
}

// The native layer gets the inverse scale, which makes one of its units one screen pixel whatever
// the content scale is.
void Stage::fitToScreen() {
    const QTransform toPoints = pointsToPixels(m_screenSize).inverted();
    m_nativeLayer->setScaleX(toPoints.m11());
    m_nativeLayer->setScaleY(toPoints.m22());
    markChanged();
    dispatchEvent(RESIZE);
}

void Stage::setColor(Rgb color) {
    m_color = color & NO_TINT;
    markChanged();
}

void Stage::setRoot(const std::shared_ptr<Sprite>& root) {
    m_root = root;
    addChildAt(root, 0);
    dispatchEvent(ROOT_CREATED);
}

void Stage::start() {
    m_state = State::Started;
    m_changed = true;
    m_changedAreas.reset();
    // Called even if m_changed was already set: while stopped, timeToNextFrame() gives nothing, so
    // an earlier wake may have led to no frame.
    m_wake();
}

void Stage::stop() {
    m_state = State::Stopped;
    cancelTouches();
}

void Stage::processTouches(const std::vector<TouchInput>& inputs) {
    guarded([&] { m_touchRouter->process(inputs, pointsToPixels(m_screenSize).inverted()); });
}

void Stage::cancelTouches() {
    m_touchRouter->cancelAll();
}

void Stage::claimTouch(int touchId, const DisplayObject& claimant) {
    m_touchRouter->claim(touchId, claimant);
}

DisplayObject* Stage::touchClaimant(int touchId) const {
    return m_touchRouter->claimant(touchId);
}

// Validation comes first so that the point is tested against settled positions. The native layer
// lies on top and is asked before the stage's own content, which takes hits only while started;
// where nothing is hit, the stage itself is the answer.
DisplayObject& Stage::objectAt(QPointF point) {
    validate();
    DisplayObject* hit = m_nativeLayer->hitTest(m_nativeLayer->globalToLocal(point), HitMode::ForTouch);
    if (!hit && isStarted())
        hit = hitTest(point, HitMode::ForTouch);
    return hit ? *hit : *this;
}

void Stage::requestValidation() {
    if (!std::exchange(m_validationRequested, true))
        m_wake();
}

void Stage::validate() {
    // The flag is cleared before the event, so a listener that asks again gets another round
    // later. A request made while painting stays pending.
    if (!m_painting && std::exchange(m_validationRequested, false))
        guarded([this] { dispatchEvent(VALIDATE); });
}

void Stage::markChanged() {
    if (m_painting)
        return;
    // An unset m_changedAreas means that the whole picture changed, while a set but empty list
    // means that no area has been marked since the last painting.
    m_changedAreas.reset();
    changed();
}

void Stage::markChanged(const QRectF& area, const DisplayObject& object) {
    if (m_painting)
        return;
    // Once the whole picture is marked, a single area adds nothing. The weak pointer lets
    // paintAreas() tell a dead object from a new one at the same address.
    if (m_changedAreas)
        addArea(*m_changedAreas, ChangedArea{area, {&object}, {object.weak_from_this()}});
    changed();
}

void Stage::changed() {
    if (!std::exchange(m_changed, true))
        m_wake();
}

void Stage::advance(Seconds elapsed) {
    if (isStarted())
        clock().advance(elapsed);
    validate();
}

bool Stage::needsRedraw() const {
    return m_changed && m_state != State::Stopped && m_renderer->hasContext();
}

std::optional<Seconds> Stage::timeToNextFrame() const {
    if (m_state == State::Stopped)
        return std::nullopt;
    if (needsRedraw() || m_validationRequested)
        return 0s;
    return isStarted() ? clock().timeToNextCall() : std::nullopt;
}

QSurfaceFormat Stage::surfaceFormat() {
    return GraphicsContext::format();
}

void Stage::present(QWindow& window) {
    validate();
    if (!m_renderer->hasContext())
        return;
    if (const auto target = m_renderer->attach(window)) {
        // The window's last frame is of use only if it is this window's, at this size.
        const Shown shownNow{window.winId(), target->size};
        const bool inPlace = m_changedAreas && m_windowShowsLastFrame && m_lastShown == shownNow;
        m_lastShown = shownNow;
        if (inPlace && m_renderer->canShowAreas()) {
            // Only a part changed: it is drawn anew in the window, and only it goes to the screen.
            const std::vector<AreaToDraw> areas = changedPixels(target->size);
            forgetKeptFrame();
            paintAreas(*target, areas);
            std::vector<QRect> shown;
            shown.reserve(areas.size());
            for (const AreaToDraw& area : areas)
                shown.push_back(area.pixels);
            m_renderer->showAreas(window, shown);
        } else if (inPlace) {
            // Where the window cannot show a part, the part is drawn over the frame kept off screen, which then goes
            // to the window whole.
            const RenderTarget kept = m_renderer->offscreenWindow(target->size);
            paintFrame(kept, true);
            m_renderer->copy(kept, *target);
            m_renderer->swapBuffers(window);
        } else {
            // Where all changed, drawing straight into the window saves the copy.
            forgetKeptFrame();
            paintFrame(*target, false);
            m_renderer->swapBuffers(window);
        }
        m_windowShowsLastFrame = true;
    } else if (m_renderer->contextWasTaken()) {
        loseContext();
        guarded([this] { restoreContext(); });
    }
}

void Stage::presentOffscreen() {
    validate();
    if (!m_renderer->hasContext())
        return;
    paintFrame(m_renderer->offscreenWindow(m_screenSize), true);
    // This frame used up the recorded changes without the window getting them, so the next
    // present() has to paint it whole.
    m_windowShowsLastFrame = false;
    m_renderer->finish();
}

QImage Stage::offscreenFrame() {
    return m_renderer->hasContext() ? m_renderer->read(m_renderer->offscreenWindow(m_screenSize)) : QImage();
}

QImage Stage::screenshot() {
    return paintImage(m_screenSize, pointsToPixels(m_screenSize), m_color,
                      [this](Painter& painter) { paintScreen(painter); });
}

QImage Stage::capture() {
    return paintImage(m_screenSize, pointsToPixels(m_screenSize), m_color,
                      [this](Painter& painter) { render(painter); });
}

QImage Stage::drawToImage(DisplayObject& object, QSize pixelSize, const QTransform& toPixels) {
    const auto keptAlive = sharedFrom(&object);
    // paintImage() validates before it paints, and a listener may dispose the object then; the
    // check is made anew for each piece.
    return paintImage(pixelSize, toPixels, std::nullopt, [&](Painter& painter) {
        if (!object.isDisposed())
            object.render(painter);
    });
}

// Repaints only the changed pixels if the target still holds the frame before, and everything
// otherwise. An expired m_keptFrame locks to null, so a buffer that was replaced in the meantime
// is not mistaken for the old one.
void Stage::paintFrame(const RenderTarget& target, bool holdsLastFrame) {
    // The lasting buffer is made anew at another size, and with another context.
    if (m_keptFrame.lock() != target.texture)
        m_keepsFrame = false;
    const std::vector<AreaToDraw> areas =
        holdsLastFrame && m_keepsFrame ? changedPixels(target.size)
                                       : std::vector{AreaToDraw{.pixels = target.rect(), .objects = {}, .alive = {}}};
    m_keptFrame = holdsLastFrame ? target.texture : std::shared_ptr<GpuTexture>();
    m_keepsFrame = holdsLastFrame;
    paintAreas(target, areas);
}

// Works in three steps for an object that changes in the same area frame after frame: the first
// frame draws the area whole and notes it in m_keptBeneath, the second also keeps the pixels
// beneath the object, and the third copies those and draws only from the object on. The list is
// rebuilt each time, so an area that is missing from one frame, or comes with other objects,
// starts again. That matters because a change beneath names another object, and the kept pixels no
// longer fit.
void Stage::paintAreas(const RenderTarget& target, const std::vector<AreaToDraw>& areas) {
    m_changed = false;
    m_changedAreas.emplace();
    m_redrawnPixels = 0;
    m_reusedPixels = 0;
    ++m_frameCount;
    std::vector<KeptBeneath> kept;
    for (const AreaToDraw& area : areas) {
        m_redrawnPixels += qint64(area.pixels.width()) * area.pixels.height();
        // Another area that overlaps this one changes what lies beneath its objects.
        const bool apart = std::ranges::none_of(
            areas, [&](const AreaToDraw& other) { return &other != &area && other.pixels.intersects(area.pixels); });
        if (apart && !area.objects.empty()) {
            const auto before = std::ranges::find_if(m_keptBeneath, [&](const KeptBeneath& each) {
                return each.area.pixels == area.pixels && each.targetSize == target.size &&
                       sameObjects(each.area.objects, area.objects) &&
                       std::ranges::none_of(each.area.alive, [](const auto& object) { return object.expired(); });
            });
            if (before == m_keptBeneath.end()) {
                kept.push_back({.area = area, .targetSize = target.size});
            } else {
                kept.push_back(std::move(*before));
                bool drawn = false;
                guarded([&] { drawn = paintOverKept(target, area, kept.back()); });
                if (drawn) {
                    m_reusedPixels += qint64(area.pixels.width()) * area.pixels.height();
                    continue;
                }
            }
        }
        guarded([&] {
            paint(target, area.pixels, pointsToPixels(target.size), m_color,
                  [this](Painter& painter) { paintScreen(painter); });
        });
    }
    m_keptBeneath = std::move(kept);
}

// Returns false when the area still has to be drawn whole, which the caller then does over
// anything left here. cannotCut stays in the entry, so a cut that failed is not tried again while
// the same area and objects return.
bool Stage::paintOverKept(const RenderTarget& target, const AreaToDraw& area, KeptBeneath& kept) {
    if (kept.cannotCut)
        return false;
    const auto content = [this](Painter& painter) { paintScreen(painter); };
    if (!kept.pixels) {
        const RenderTarget beneath = m_renderer->createTarget(area.pixels.size());
        DrawingCut cut{.objects = area.objects, .side = DrawingCut::Side::Before};
        // The shift puts the area's corner at the origin of the small target: an area at (300,
        // 200) has its first pixel at (0, 0).
        paint(beneath, beneath.rect(),
              pointsToPixels(target.size) * QTransform::fromTranslate(-area.pixels.x(), -area.pixels.y()), m_color,
              content, &cut);
        if (!cut.reached || cut.inGroup) {
            kept.cannotCut = true;
            return false;
        }
        kept.pixels = beneath.texture;
    }
    m_renderer->copy(RenderTarget::of(kept.pixels), target, area.pixels.topLeft());
    DrawingCut cut{.objects = area.objects, .side = DrawingCut::Side::From};
    paint(target, area.pixels, pointsToPixels(target.size), std::nullopt, content, &cut);
    // Drawn whole instead where the objects no longer come in the same place.
    if (!cut.reached || cut.inGroup) {
        kept = {.area = area, .targetSize = target.size, .cannotCut = true};
        return false;
    }
    return true;
}

void Stage::forgetKeptFrame() {
    // It no longer holds the last frame, and is made anew when it is needed again.
    if (m_keptFrame.lock())
        m_renderer->releaseOffscreenWindow();
    m_keptFrame.reset();
    m_keepsFrame = false;
}

void Stage::invalidateWindow() {
    m_windowShowsLastFrame = false;
    changed();
}

std::vector<Stage::AreaToDraw> Stage::changedPixels(QSize pixelSize) const {
    if (!m_changedAreas)
        return {{.pixels = QRect(QPoint(), pixelSize), .objects = {}, .alive = {}}};
    const QTransform toPixels = pointsToPixels(pixelSize);
    std::vector<AreaToDraw> pixels;
    // Rounds outwards before adding the margin: at scale 2, an extent from 10.5 to 20.2 points
    // becomes 21 to 40.4, then 21 to 41, and with the margin 19 to 43 pixels.
    for (const auto& [area, objects, alive] : *m_changedAreas) {
        if (const QRect cut =
                (toPixels.mapRect(area).toAlignedRect() + CHANGED_AREA_MARGIN) & QRect(QPoint(), pixelSize);
            !cut.isEmpty())
            pixels.push_back({.pixels = cut, .objects = objects, .alive = alive});
    }
    return pixels;
}

// In the NotStarted state only the native layer is drawn; a stopped stage still draws its content.
// The native layer comes last and so lies on top.
void Stage::paintScreen(Painter& painter) {
    if (m_state != State::NotStarted)
        painter.draw(*this);
    painter.draw(*m_nativeLayer);
}

QImage Stage::paintImage(QSize pixelSize, const QTransform& toPixels, std::optional<Rgb> background,
                         const std::function<void(Painter&)>& content) {
    validate();
    QImage image(pixelSize, QImage::Format_RGBA8888_Premultiplied);
    image.fill(background ? QColor::fromRgb(*background) : QColor(Qt::transparent));
    if (image.isNull() || !m_renderer->hasContext())
        return image;

    // One target serves all pieces. A 5000 by 3000 picture takes six of 2048 by 2048, and the
    // parts of the outer ones that lie beyond the image are dropped by the assembler.
    const RenderTarget piece = m_renderer->createTarget(pixelSize.boundedTo({PIECE_SIZE, PIECE_SIZE}));
    QPainter assembler(&image);
    assembler.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y < image.height(); y += piece.size.height()) {
        for (int x = 0; x < image.width(); x += piece.size.width()) {
            paint(piece, piece.rect(), toPixels * QTransform::fromTranslate(-x, -y), background, content);
            assembler.drawImage(x, y, m_renderer->read(piece));
        }
    }
    assembler.end();
    return image;
}

void Stage::paint(const RenderTarget& target, const QRect& area, const QTransform& toPixels,
                  std::optional<Rgb> background, const std::function<void(Painter&)>& content, DrawingCut* cut) {
    // While this is set, markChanged() ignores changes and validate() does nothing, so painting
    // does not ask for another frame by itself. The former value returns even if `content` throws.
    const QScopedValueRollback painting(m_painting, true);
    // What is drawn from a cut goes over the pixels kept from before it.
    if (!cut || cut->side == DrawingCut::Side::Before)
        m_renderer->clear(target, area, background);
    Painter painter =
        cut ? Painter(*m_renderer, target, toPixels, area, *cut) : Painter(*m_renderer, target, toPixels, area);
    content(painter);
}

void Stage::loseContext() {
    // Goes first, even without a context, as the kept pixels are textures of the context being
    // lost.
    m_keptBeneath.clear();
    if (m_renderer->hasContext())
        m_renderer->loseContext();
}

void Stage::restoreContext() {
    if (m_renderer->hasContext())
        return;
    m_renderer->restoreContext();
    // Everything is marked for redrawing, as the new context has none of the old pixels; the event
    // comes after that, when listeners can use the GPU again.
    m_changed = true;
    m_changedAreas.reset();
    m_wake();
    dispatchEvent(CONTEXT_RESTORED);
}

} // namespace gearwick
