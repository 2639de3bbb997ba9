#pragma once

#include "platform/display/Keyboard.h"
#include "platform/display/Rgb.h"
#include "platform/display/Sprite.h"

#include <QImage>
#include <qwindowdefs.h>

class QSurfaceFormat;
class QWindow;

namespace gearwick {

class Renderer;
class TouchRouter;
class GpuTexture;
struct DrawingCut;
struct RenderTarget;

/// The top of the display list. It has the OpenGL context, takes the host's input and knows when a frame is due. The
/// host makes one, with std::make_shared, before the application starts; everyone else reaches it through stage().
///
/// A host's frame is `timers().advance(t); stage.advance(t); if (stage.needsRedraw()) stage.present(window);`, and it
/// sleeps for the shorter of timeToNextFrame() and the timers' timeToNextCall(). What handlers throw during a call of
/// the host goes to the uncaught-error handlers.
class Stage final : public Sprite {
public:
    /// The object asked for with createRoot() is on the stage.
    static constexpr EventType<> ROOT_CREATED{"rootCreated"};
    /// The size in points has changed.
    static constexpr EventType<> RESIZE{"resize"};
    /// Time to lay out: sent after requestValidation(), before the next frame, hit test or off-screen drawing.
    static constexpr EventType<> VALIDATE{"validate"};
    /// A lost context is back. Render textures are blank, and textures without a copy have been asked to reload.
    static constexpr EventType<> CONTEXT_RESTORED{"contextRestored"};

    /// Throws std::runtime_error when there is no usable OpenGL.
    explicit Stage(QSize screenSize);
    ~Stage() override;

    // For the application.

    /// In pixels.
    [[nodiscard]] QSize screenSize() const { return m_screenSize; }
    /// Pixels to the point; 1 until it is set.
    [[nodiscard]] int contentScale() const { return m_contentScale; }
    void setContentScale(int scale);
    /// The screen's size in whole points. This area fills the screen.
    [[nodiscard]] int stageWidth() const;
    [[nodiscard]] int stageHeight() const;

    /// What shows where nothing is drawn; black at first.
    void setColor(Rgb color);

    /// Makes a `Root` the bottom child at the timers' next advance, then sends ROOT_CREATED.
    template <class Root>
    void createRoot() {
        timers().delayCall(lifetime(), 0s, [this] { setRoot(std::make_shared<Root>()); });
    }
    void setRoot(const std::shared_ptr<Sprite>& root);
    /// Null until there is one.
    [[nodiscard]] std::shared_ptr<Sprite> root() const { return m_root.lock(); }

    /// A container above everything, whose coordinates are screen pixels. It is shown even before start(), is asked
    /// first for touches and is no part of capture(). Its own transform is the stage's business.
    [[nodiscard]] Sprite& nativeLayer() const { return *m_nativeLayer; }

    /// Lets the frame clock run, and shows the children.
    void start();
    /// Halts the frame clock and drawing, and cancels the touches.
    void stop();
    [[nodiscard]] bool isStarted() const { return m_state == State::Started; }

    [[nodiscard]] Keyboard& keyboard() { return m_keyboard; }

    /// Takes a touch away from all that lies inside `claimant`: those objects get it once more, as Cancelled, and
    /// never as Ended. The claimant and its ancestors go on receiving it.
    void claimTouch(int touchId, const DisplayObject& claimant);
    /// The last object that claimed the touch, or null; an outer scroller leaves such a touch alone.
    [[nodiscard]] DisplayObject* touchClaimant(int touchId) const;
    /// What a finger at this point, in stage points, would land on: the stage itself where there is nothing.
    [[nodiscard]] DisplayObject& objectAt(QPointF point);

    /// Asks for VALIDATE, which by itself draws no frame.
    void requestValidation();
    /// Sends VALIDATE now if it was asked for.
    void validate();

    /// Draws `object` off screen into a transparent picture of any size, in Format_RGBA8888_Premultiplied. `toPixels`
    /// maps the object's own coordinates to the picture; its own transform, alpha and visibility play no part, and it
    /// need not be on the stage.
    [[nodiscard]] QImage drawToImage(DisplayObject& object, QSize pixelSize, const QTransform& toPixels = {});
    /// An opaque picture of the stage at the screen's size, without the native layer.
    [[nodiscard]] QImage capture();

    /// The stage's area, whatever it holds.
    [[nodiscard]] QRectF localBounds() const override;

    // For the host.

    /// The format to give, with the surface type OpenGLSurface, to the plain QWindow that present() draws into.
    [[nodiscard]] static QSurfaceFormat surfaceFormat();
    void setScreenSize(QSize size);

    /// Delivers the fingers that changed at one moment.
    void processTouches(const std::vector<TouchInput>& inputs);
    void cancelTouches();

    /// Advances the frame clock, unless the stage is not started, and validates.
    void advance(Seconds elapsed);
    /// Whether the screen shows something else than the display list holds.
    [[nodiscard]] bool needsRedraw() const;
    /// Zero when a frame is due, nothing when the stage is at rest.
    [[nodiscard]] std::optional<Seconds> timeToNextFrame() const;
    /// `handler` is told when timeToNextFrame() has become shorter through the stage; the clock has its own handler.
    void setWakeHandler(Callback<void()> handler) { m_wake = std::move(handler); }

    /// Draws a frame, needed or not, into an exposed window and shows it. A lost context is noticed and restored here.
    void present(QWindow& window);
    /// The window no longer shows the last frame, as when it was covered; the next frame is drawn whole.
    void invalidateWindow();
    /// Draws a frame as present() does, but into a buffer of the screen's size, and waits until it is finished.
    void presentOffscreen();
    /// Draws a frame off screen and reads it back: what the user sees, the native layer included.
    [[nodiscard]] QImage screenshot();
    /// How many frames have been presented.
    [[nodiscard]] int frameCount() const { return m_frameCount; }
    /// How many pixels the last frame drew anew. A frame in which objects only changed how they look, by alpha,
    /// visibility, brightness or blend mode, draws only their areas over the frame before and keeps the rest.
    [[nodiscard]] qint64 redrawnPixels() const { return m_redrawnPixels; }
    /// How many of those the last frame took from what it kept of the frames before: while the same objects go on
    /// changing in an area and nothing beneath them does, what lies beneath is drawn once and kept.
    [[nodiscard]] qint64 reusedPixels() const { return m_reusedPixels; }
    /// What the last presentOffscreen() left in its buffer.
    [[nodiscard]] QImage offscreenFrame();

    /// Destroys the context with all textures, as a system may do at any time. Nothing is drawn until it is restored.
    void loseContext();
    void restoreContext();

private:
    friend class DisplayObject;
    enum class State { NotStarted, Started, Stopped };

    /// All of the screen is to be drawn anew.
    void markChanged();
    /// Only `area`, in stage points, is, where `object` changed how it looks.
    void markChanged(const QRectF& area, const DisplayObject& object);
    void changed();
    void fitToScreen();
    [[nodiscard]] QTransform pointsToPixels(QSize pixelSize) const;
    /// A part of the screen to draw, in pixels, and the objects that changed how they look in it, if only they did.
    struct AreaToDraw {
        QRect pixels;
        std::vector<const DisplayObject*> objects;
        /// The same objects, which tell whether another has since taken the place of one.
        std::vector<std::weak_ptr<const void>> alive;
    };
    /// What lies beneath the first of an area's changed objects, drawn once while they alone change there.
    struct KeptBeneath {
        AreaToDraw area;
        QSize targetSize;
        /// Null until the area has come twice in a row, and for good where no cut can be made.
        std::shared_ptr<GpuTexture> pixels;
        bool cannotCut = false;
    };

    void paint(const RenderTarget& target, const QRect& area, const QTransform& toPixels, std::optional<Rgb> background,
               const std::function<void(Painter&)>& content, DrawingCut* cut = nullptr);
    [[nodiscard]] QImage paintImage(QSize pixelSize, const QTransform& toPixels, std::optional<Rgb> background,
                                    const std::function<void(Painter&)>& content);
    void paintScreen(Painter& painter);
    /// Draws all of `target`, or only what changed when it holds the last frame.
    void paintFrame(const RenderTarget& target, bool holdsLastFrame);
    void paintAreas(const RenderTarget& target, const std::vector<AreaToDraw>& areas);
    /// Draws `area` over what was kept beneath its changed objects, keeping it first when `kept` has none yet. False
    /// when the area has to be drawn whole.
    bool paintOverKept(const RenderTarget& target, const AreaToDraw& area, KeptBeneath& kept);
    /// Lets go of the frame kept off screen, which is stale once a frame goes straight to the window.
    void forgetKeptFrame();
    [[nodiscard]] std::vector<AreaToDraw> changedPixels(QSize pixelSize) const;

    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<TouchRouter> m_touchRouter;
    std::shared_ptr<Sprite> m_nativeLayer;
    std::weak_ptr<Sprite> m_root;
    Keyboard m_keyboard;
    Callback<void()> m_wake;
    QSize m_screenSize;
    int m_contentScale = 1;
    int m_frameCount = 0;
    Rgb m_color = 0x000000;
    State m_state = State::NotStarted;
    bool m_changed = true;
    /// What changed, in stage points, and which objects changed there, when not all of the screen did.
    struct ChangedArea {
        QRectF area;
        std::vector<const DisplayObject*> objects;
        std::vector<std::weak_ptr<const void>> alive;
    };
    std::optional<std::vector<ChangedArea>> m_changedAreas;
    /// Only for the areas of the last frame: any other may have changed beneath.
    std::vector<KeptBeneath> m_keptBeneath;
    /// Whether the lasting offscreen buffer holds the last frame.
    bool m_keepsFrame = false;
    /// Whether the window shows the last frame that present() drew.
    bool m_windowShowsLastFrame = false;
    /// The window and the size in pixels that present() drew for last.
    struct Shown {
        WId window = 0;
        QSize size;
        bool operator==(const Shown&) const = default;
    };
    Shown m_lastShown;
    std::weak_ptr<GpuTexture> m_keptFrame;
    qint64 m_redrawnPixels = 0;
    qint64 m_reusedPixels = 0;
    bool m_validationRequested = false;
    bool m_painting = false;
};

/// The stage of the present run. Throws std::logic_error when there is none.
Stage& stage();
[[nodiscard]] bool hasStage();

} // namespace gearwick
