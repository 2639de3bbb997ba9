#pragma once

#include "model/core/images/PersistentImageProvider.h"
#include "platform/runtime/PerRun.h"

#include <cstdint>
#include <map>
#include <vector>

namespace gearwick {

class CarBackground;
class PartSlot;
struct PartColor;

/// One car model as the editor sees it, and the picture source of its catalogue picture. The cars of a catalogue list
/// have no slots.
class Car final : public PersistentImageProvider {
public:
    using Slots = std::vector<std::shared_ptr<PartSlot>>;
    using SlotsByLayer = std::map<int, std::shared_ptr<PartSlot>>;
    using Colors = std::vector<std::shared_ptr<PartColor>>;

    /// Frame steps: a car keeps the pictures of every n-th camera frame.
    static constexpr int HIGH_FRAME_STEP = 1;
    static constexpr int BASIC_FRAME_STEP = 2;
    static constexpr int WEAK_DEVICE_FRAME_STEP = 5;

    /// The frame step of the cars parsed from now on.
    static inline PerRun<int> stepOfFrameIndex_global{BASIC_FRAME_STEP};
    /// Whether the device has too little memory for a choice of picture quality.
    static inline PerRun<bool> weakDevice{false};

    void addPossiblePartColor(const std::shared_ptr<PartColor>& color);
    /// Copies of the palette's colours.
    Colors possiblePartColors() const;
    /// A copy of the palette's colour of that value, or null.
    std::shared_ptr<PartColor> getPossiblePartColor(std::uint32_t value) const;

    void addPossiblePartSlot(const std::shared_ptr<PartSlot>& slot);
    /// The slot of that name, or null.
    std::shared_ptr<PartSlot> getPossiblePartSlot(const QString& slotName) const;
    /// The slots by the layer index they had when added. Of two slots on one layer it holds the later.
    const SlotsByLayer& possiblePartSlots() const { return m_possiblePartSlots; }
    /// Every slot, in the order of adding.
    const Slots& possiblePartSlotsSorted() const { return m_possiblePartSlotsSorted; }

    /// The slots of the menu. The editor adds an entry of its own.
    Slots& editablePartSlots() { return m_editablePartSlots; }
    const Slots& editablePartSlots() const { return m_editablePartSlots; }
    /// Puts `editablePartSlots` into menu order: slots that offer a choice come first.
    void arrangePartSlots();

    void addSelectedPartSlot(const std::shared_ptr<PartSlot>& slot);
    /// The slots that have, or once had, a selection, by the layer index they had when added.
    const SlotsByLayer& selectedPartSlots() const { return m_selectedPartSlots; }
    /// The same slots as a list, bottom layer first.
    Slots selectedPartSlotList() const;

    QString localFile() const override;
    QString remoteUrl() const override { return imageURL; }

    QString id;
    /// The make.
    QString name;
    QString model;
    int year = 0;
    QString displayName;
    QString imageURL;
    QString featuredImageUrl;
    QString moreCarsURL;
    bool isFeatured = false;
    int carchooserOrder = 0;
    /// Whether the car offers the materials "white" and "redblack".
    bool carFeaturesNew = false;
    bool carFeaturesFull = false;

    /// The car's folder relative to the cache directory; `PictureCache::folder` resolves it.
    QString path;
    int stepOfFrameIndex = BASIC_FRAME_STEP;

    /// The ride height in layer pixels, and its range.
    int suspension = 0;
    int minSuspension = 0;
    int maxSuspension = 0;
    /// The horizontal anchor of the car in its pictures.
    int frontBumperX = 0;
    int maxPartSlotLayerIndex = 0;

    /// Every slot that follows the body colour holds this very object.
    std::shared_ptr<PartColor> bodyPartColor;
    std::shared_ptr<CarBackground> selectedBackground;
    bool isShaving = false;

private:
    Colors m_colors;
    std::map<std::uint32_t, std::shared_ptr<PartColor>> m_colorsByValue;
    std::map<QString, std::shared_ptr<PartSlot>> m_slotsByName;
    SlotsByLayer m_possiblePartSlots;
    Slots m_possiblePartSlotsSorted;
    Slots m_editablePartSlots;
    SlotsByLayer m_selectedPartSlots;
};

} // namespace gearwick
