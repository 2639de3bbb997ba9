#pragma once

#include "platform/controls/Control.h"
#include "view/components/cars/CarSnapshots.h"
#include "view/components/cars/CarViewHost.h"

namespace gearwick {

class CameraMode;
class Car;
class CarBackdrop;
class CarGestures;
class CarTiles;
class ImageLoaderWithStates;
class Part;
class PartPicker;
class PartSlot;
class SnapShotFramesContainer;
class SnapshotCapture;
class TileLoadQueue;
class Turntable;
struct PartColor;

/// Shows one car on a turntable of 50 camera frames, over its background. A drag turns it, two fingers zoom it, a
/// double tap resets the zoom and a tap selects the part slot under the finger.
///
/// A host gives the view its own size and every touch, and sets carY in each layout. Once it has a car:
///
///     view->car = car;
///     view->calculateHeight();
///     view->updateWithPartSlots(car->selectedPartSlotList());
///     view->updateBackground();
///
/// The view keeps its pictures while it is off the stage or moves to another parent; dispose() frees them. Without a
/// car, and once disposed, every operation does nothing. A screen that edits the car also implements CarViewHost.
class CarView final : public Control {
public:
    using Slots = std::vector<std::shared_ptr<PartSlot>>;

    /// The first tile that the view made has shown its picture. Sent at most once; bubbles.
    static constexpr EventType<> FIRST_IMAGE_DOWNLOADED{"FirstImageDownloaded"};
    /// A tap has hit a tile of this slot.
    static constexpr EventType<std::shared_ptr<PartSlot>> PART_SLOT_SELECTED{"PartSlotSelected"};
    /// The user has accepted this camera picture, which is never null. Bubbles.
    static constexpr EventType<QImage> SPNAPSHOT_FROM_CAMERA_CREATED{"SPNAPSHOT_FROM_CAMERA_CREATED"};
    /// This frame has been shown, outside camera mode.
    static constexpr EventType<int> SHOW_FRAME{"SHOW_FRAME"};

    CarView();
    ~CarView() override;

    // Layout and background.

    /// Fixes the sizes that the car is laid out by. Call it before the first update.
    void calculateHeight();
    /// The vertical centre of the car and of its background.
    void setCarY(double y);
    /// Shows the car's selected background, or none.
    void updateBackground();
    /// The bottom child. A host may put objects of its own right above it, at index 1.
    [[nodiscard]] std::shared_ptr<ImageLoaderWithStates> backgroundImage() const;
    /// The parent, if it is a screen that edits the car; else null.
    [[nodiscard]] std::shared_ptr<CarViewHost> host() const;

    // Drawing.

    /// Draws what is selected in the slots. Progress goes to `progressHandler`, and `completed` is called once when
    /// every tile has loaded or failed: within this call if there is nothing to load, and never if another full update
    /// comes first. A colour update only tints the tiles again; it loads and reports nothing.
    void updateWithPartSlots(const Slots& partSlots, bool colorUpdate = false, Callback<void()> completed = {});
    /// Takes the tiles of the slot's selected part off the car and leaves the selection alone. Unless `byExcluding`,
    /// the slots that this part excluded are included and drawn again.
    void removePartSlot(const std::shared_ptr<PartSlot>& partSlot, bool byExcluding = false);
    /// Gives the slot's selected part the material of its selected state.
    static void selectMaterialForState(PartSlot& partSlot);
    /// Switches off the state of the part that last had one in the slot, and gives it back its material.
    static void removeCurrentPartWithState(PartSlot& partSlot);
    /// Moves the sprung parts to the car's suspension, without loading anything.
    void updateSuspension();
    /// Whether an update has ever run to its end.
    [[nodiscard]] bool partsLoaded() const { return m_partsLoaded; }

    // Turning and touching.

    /// Eases the turntable to frame `index` of the nearest whole turn.
    void rotateToFrame(int index);
    /// Shows the frame of a position, with `redraw` even if it is the one shown last. The angle stays: the next
    /// display frame shows the frame of the present angle again.
    void showFrame(int index, bool redraw = false);
    [[nodiscard]] int currentFrame() const;
    /// Takes every touch event of the hosting screen.
    void touchHandler(const TouchEvent& event);
    /// True from the second finger until the last has left; the host skips its own touch handling meanwhile.
    [[nodiscard]] bool zooming() const;
    /// The zoom.
    [[nodiscard]] double carScale() const;
    /// Loads the hit masks of the current frame, if `canTouchParts`.
    void curate();
    /// Frees the hit masks.
    void decurate();

    // Pictures.

    /// Takes the pictures of a saved tuning, off screen. `completed` is called once, never within this call. A call
    /// during a capture is ignored.
    void getSnapShotForFrame(Callback<void(const CarSnapshots&)> completed);
    /// The view as it looks, background and car, in the pixels of the screen.
    [[nodiscard]] QImage copyToBitmap();

    /// Shows the car over the live camera picture, with buttons to accept and to cancel, and locks the view and its
    /// host. Either button ends camera mode and hands `hiddenViews` back to the host.
    void startCamera(const CarViewHost::Views& hiddenViews = {});
    /// Leaves camera mode, if it is on. Returns the camera's picture if it is asked for and there is one.
    QImage stopCamera(bool takePicture = false);
    [[nodiscard]] bool isInCameraMode() const;

    /// A touch anywhere in the view's box lands on it, unless it lands on something that a host has put in.
    [[nodiscard]] DisplayObject* hitTest(QPointF local, HitMode mode) override;

    /// Set once, before the first update.
    std::shared_ptr<Car> car;
    /// The car's slot of wheel masks, which the view keeps in step with the wheels' state.
    std::shared_ptr<PartSlot> partSlotMask;
    /// Gets the share of an update's tiles that are done, from 0 to 1.
    Callback<void(double)> progressHandler;

    /// Whether a tap may select a slot.
    bool canTouchParts = true;
    /// While true, taps and double taps do nothing; dragging and zooming go on.
    bool locked = false;
    /// While set during an update, an untinted part in a neon state takes the body colour.
    bool neonOn = false;
    /// While set during an update, all vinyls are drawn, not only the selected one.
    bool allSlotUpdate = false;
    /// The vinyl that the last tap hit and a copy of its colour; null after a tap on anything else.
    std::shared_ptr<Part> saveSelectedPart;
    std::shared_ptr<PartColor> saveSelectedColor;

protected:
    void draw() override;
    void onDispose() override;

private:
    [[nodiscard]] bool isUsable() const { return car && !isDisposed(); }
    void layOut();
    void paintSlots(const Slots& partSlots, bool colorUpdate);
    void reportProgress(double share);
    void frameChanged();
    void zoomBy(double ratio);
    void resetZoom();
    void selectPartAt(const Touch& touch);

    std::shared_ptr<CarBackdrop> m_backdrop;
    std::shared_ptr<SnapShotFramesContainer> m_frames;
    std::unique_ptr<TileLoadQueue> m_loads;
    std::unique_ptr<CarTiles> m_tiles;
    std::unique_ptr<Turntable> m_turntable;
    std::unique_ptr<CarGestures> m_gestures;
    std::unique_ptr<PartPicker> m_picker;
    std::unique_ptr<SnapshotCapture> m_snapshots;
    std::unique_ptr<CameraMode> m_camera;
    /// The box, in points, that is centred in the view. The front bumper stands at its left edge.
    QSize m_carBox;
    std::optional<double> m_carY;
    bool m_partsLoaded = false;
    Scope m_curateTimer{lifetime()};
};

} // namespace gearwick
