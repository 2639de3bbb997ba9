/*
 * Keeps a table of the pop-ups on the stage and lays a shade below each modal one. addPopUp()
 * makes an entry whose lifetime bounds the listeners for that pop-up: they centre it when the
 * stage changes size and end the entry when it leaves the stage. The table is all that isPopUp()
 * and hasModalPopUp() go by.
 */
#include "platform/controls/PopUpManager.h"

#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/PerRun.h"

#include <algorithm>
#include <map>

namespace gearwick {

namespace {

constexpr Rgb SHADE_COLOR = 0x000000;
constexpr double SHADE_ALPHA = 0.45;

/// Covers the stage below a modal pop-up. Its shade follows the pop-up's slide, so it needs no animation of its own and
/// is gone by the time the pop-up is.
class ModalOverlay : public DisplayObject {
public:
    // The reference is weak, so the overlay does not keep its pop-up alive.
    explicit ModalOverlay(std::weak_ptr<DisplayObject> popUp) : m_popUp(std::move(popUp)) {}

    [[nodiscard]] QRectF localBounds() const override { return stage().localBounds(); }

    void render(Painter& painter) override {
        const auto popUp = m_popUp.lock();
        if (!popUp || !popUp->visible())
            return;
        const QRectF area = localBounds();
        const double wayIn = (area.height() + popUp->height()) / 2;
        // On a stage 800 high, a pop-up 400 high is centred at y = 200 and has a way of 600: there
        // the share is 600 / 600 = 1, at y = 500 it is 0.5, and at y = 800, just out of sight, 0.
        // Above the centre it stays 1. The lower bound of 1.0 prevents a division by zero.
        const double shareIn = std::clamp((area.height() - popUp->y()) / std::max(1.0, wayIn), 0.0, 1.0);
        m_shade.setSize(area.width(), area.height());
        m_shade.setAlpha(SHADE_ALPHA * shareIn * popUp->alpha());
        painter.draw(m_shade);
    }

private:
    std::weak_ptr<DisplayObject> m_popUp;
    Quad m_shade{0, 0, SHADE_COLOR};
};

/// What the manager holds for a pop-up while that is on the stage.
struct Entry : LifetimeOwner {
    std::shared_ptr<ModalOverlay> overlay;

    void removeOverlay() {
        // The field is emptied first, so a second call finds nothing to remove.
        if (const auto removed = std::exchange(overlay, nullptr))
            removed->removeFromParent();
    }
};

std::map<const DisplayObject*, std::shared_ptr<Entry>>& entries() {
    static PerRun<std::map<const DisplayObject*, std::shared_ptr<Entry>>> shown;
    return *shown;
}

void center(DisplayObject& popUp) {
    // Rounding down gives whole stage points: 200 in a width of 375 goes to 87, not 87.5. A pop-up
    // larger than the stage gets a negative position and overhangs on both sides.
    popUp.setPosition(std::floor((stage().stageWidth() - popUp.width()) / 2),
                      std::floor((stage().stageHeight() - popUp.height()) / 2));
}

std::shared_ptr<Entry> enter(DisplayObject& popUp) {
    auto entry = entries()[&popUp] = std::make_shared<Entry>();
    popUp.addEventListener(DisplayObject::REMOVED_FROM_STAGE, entry->lifetime(), [&popUp, &self = *entry] {
        entries().erase(&popUp);
        self.removeOverlay();
    });
    stage().addEventListener(Stage::RESIZE, entry->lifetime(), [&popUp] { center(popUp); });
    return entry;
}

} // namespace

void PopUpManager::addPopUp(const std::shared_ptr<DisplayObject>& popUp, Modality modality) {
    if (!popUp || popUp->isDisposed())
        return;
    const bool isNew = !isPopUp(*popUp);
    // This comes before enter(), whose listener would take a removal from an earlier place on the
    // stage for the end of the pop-up.
    if (isNew)
        popUp->removeFromParent();

    const auto entry = isNew ? enter(*popUp) : entries().at(popUp.get());
    // The old overlay goes in either modality. A new one is added just before the pop-up is put on
    // top, and so lies directly below it.
    entry->removeOverlay();
    if (modality == Modality::Modal)
        entry->overlay = stage().addNew<ModalOverlay>(popUp);
    stage().addChild(popUp);
    if (isNew)
        center(*popUp);
}

void PopUpManager::removePopUp(DisplayObject& popUp) {
    // The listener set in enter() clears the entry and the overlay.
    if (isPopUp(popUp))
        popUp.removeFromParent();
}

bool PopUpManager::isPopUp(const DisplayObject& object) {
    return entries().contains(&object);
}

bool PopUpManager::hasModalPopUp() {
    return std::ranges::any_of(entries(), [](const auto& shown) { return shown.second->overlay != nullptr; });
}

} // namespace gearwick
