#pragma once

#include "model/parts/PartSlot.h"
#include "platform/display/Rgb.h"
#include "platform/runtime/Callback.h"

#include <QPointF>

#include <map>

namespace gearwick {

class CarTile;
class PartMaterial;
class SnapShotFramesContainer;
class TileLoadQueue;

/// Every tile of a car, by what it shows. It makes tiles, puts them on their frames and layers, hands them to the load
/// queue and takes them off again. A slot's tiles are used again for its next part; each vinyl has its own.
class CarTiles {
public:
    enum class Role { Main, AddState, Subparts };
    using Tiles = std::vector<std::shared_ptr<CarTile>>;

    CarTiles(SnapShotFramesContainer& frames, TileLoadQueue& loads) : m_frames(frames), m_loads(loads) {}

    /// Draws a material as the main or the add-state tiles of `part`.
    void draw(const std::shared_ptr<PartSlot>& slot, const Part& part, Role role, const PartMaterial& material,
              Rgb tint);
    /// Draws the subparts of `part` with new tiles, untinted.
    void drawSubparts(const std::shared_ptr<PartSlot>& slot, const Part& part, int highestLayer);
    void tint(const PartSlot& slot, const Part& part, Role role, Rgb tint);
    void remove(const PartSlot& slot, const Part& part, Role role);
    void clear() { m_groups.clear(); }

    /// The x in a frame that the pictures' offsets count from.
    [[nodiscard]] double commonAX() const { return m_commonAX; }
    /// Moves all tiles at once. `suspension` is in pixels of the pictures, upward.
    void place(double commonAX, int suspension);

    /// The tiles of a camera frame; with `slotName`, only those of that slot.
    [[nodiscard]] Tiles ofFrame(int frameIndex, std::optional<QLatin1StringView> slotName = {}) const;

    /// The first tile ever made has shown its first picture.
    Callback<void()> firstPictureHandler;

private:
    struct Key {
        QString slotName;
        QString saveIndex;
        Role role;

        bool operator<(const Key& other) const;
    };

    std::shared_ptr<CarTile> makeTile(const std::shared_ptr<PartSlot>& slot, int frameIndex, int layerIndex,
                                      bool isSprung);
    void putOnLayer(const std::shared_ptr<CarTile>& tile, const std::shared_ptr<PartSlot>& slot, int layerIndex);
    void takeOffLayer(const std::shared_ptr<CarTile>& tile);
    [[nodiscard]] QPointF originOf(const CarTile& tile) const;

    SnapShotFramesContainer& m_frames;
    TileLoadQueue& m_loads;
    std::map<Key, Tiles> m_groups;
    double m_commonAX = 0;
    int m_suspension = 0;
    Scope m_firstTileWatch;
};

} // namespace gearwick
