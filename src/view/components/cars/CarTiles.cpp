/*
 * Keeps the tiles in groups by slot name, save index and role, and matches them to the pictures of
 * the parts. draw() uses a group's tiles again frame by frame, while drawSubparts() throws its
 * group away and builds a new one. New tiles get their origin and layer in makeTile() before they
 * get a picture. Tiles that need a load are only queued here; the owner starts the queue. A tile
 * may be held by its group, its layer and the queue, so remove() takes it from all three.
 */
#include "view/components/cars/CarTiles.h"

#include "model/parts/Part.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartMaterialImage.h"
#include "platform/runtime/Numbers.h"
#include "view/components/cars/CarFrameView.h"
#include "view/components/cars/CarTile.h"
#include "view/components/cars/SnapShotFramesContainer.h"
#include "view/components/cars/TileLoadQueue.h"

#include <algorithm>

namespace gearwick {

namespace {

// Under a parent on layer 7 a subpart gets layer 6, above it layer 8. LOWEST_LAYER gives 0,
// whatever the parent's layer.
int layerOfSubpart(const Part& subpart, int parentLayer, int highestLayer) {
    switch (subpart.subposition) {
    case PartSubposition::BELOW_PARENT_LAYER:
        return truncateToInt(parentLayer - 1.0);
    case PartSubposition::ABOVE_PARENT_LAYER:
        return truncateToInt(parentLayer + 1.0);
    case PartSubposition::HIGHEST_LAYER:
        return highestLayer;
    case PartSubposition::LOWEST_LAYER:
        break;
    }
    return 0;
}

/// A pack may bring wheels of its own as subparts. They stay on the ground.
bool showsWheels(const PartMaterialImage& picture) {
    return picture.downloadUrl().contains(SlotName::DISKS);
}

} // namespace

// ofFrame() returns its tiles in this order, which says nothing about their layers.
bool CarTiles::Key::operator<(const Key& other) const {
    return std::tie(slotName, saveIndex, role) < std::tie(other.slotName, other.saveIndex, other.role);
}

// The group is found by the part's saveIndex, not by the part, so parts of a slot that share a
// saveIndex share tiles.
void CarTiles::draw(const std::shared_ptr<PartSlot>& slot, const Part& part, Role role, const PartMaterial& material,
                    Rgb tint) {
    Tiles& group = m_groups[{slot->name(), part.saveIndex, role}];
    for (int frameIndex = 0; frameIndex < PartSlot::FRAMES; ++frameIndex) {
        const auto found = std::ranges::find(group, frameIndex, &CarTile::frameIndex);
        auto tile = found == group.end() ? nullptr : *found;
        const auto picture = material.getImage(frameIndex);
        if (!picture) {
            if (tile) {
                // Leaves the queue first, so that no load is awaited for a tile without a picture.
                // The empty tile stays in the group for a later part.
                m_loads.remove(*tile);
                tile->clearPicture();
            }
            continue;
        }

        if (!tile) {
            tile = group.emplace_back(makeTile(slot, frameIndex, slot->layerIndex, slot->isAffectedBySuspension));
        } else if (tile->layerIndex != slot->layerIndex) {
            // Has to come before putOnLayer(), which overwrites the layer index that the tile is
            // found by.
            takeOffLayer(tile);
            putOnLayer(tile, slot, slot->layerIndex);
        }
        // Set before setPicture(), which refreshes the texture if this picture is on show already.
        picture->setBrightness(part.brightness());
        if (tile->setPicture(picture, tint))
            m_loads.add(tile);
    }
}

void CarTiles::drawSubparts(const std::shared_ptr<PartSlot>& slot, const Part& part, int highestLayer) {
    // The old tiles are disposed, so the previous subparts vanish at once instead of staying until
    // the new ones have loaded.
    remove(*slot, part, Role::Subparts);
    Tiles& group = m_groups[{slot->name(), part.saveIndex, Role::Subparts}];
    for (const auto& subpart : part.subparts) {
        if (subpart->possibleMaterials().empty())
            continue;
        const int layerIndex = layerOfSubpart(*subpart, slot->layerIndex, highestLayer);
        for (int frameIndex = 0; frameIndex < PartSlot::FRAMES; ++frameIndex) {
            const auto picture = subpart->possibleMaterials().front()->getImage(frameIndex);
            if (!picture)
                continue;
            // Decided per picture: in a sprung slot a wheel picture stays down while the others
            // move.
            const bool isSprung = slot->isAffectedBySuspension && !showsWheels(*picture);
            // The reference holds only until the next emplace_back(), which may move the vector's
            // elements.
            const auto& tile = group.emplace_back(makeTile(slot, frameIndex, layerIndex, isSprung));
            if (tile->setPicture(picture, NO_TINT))
                m_loads.add(tile);
        }
    }
}

void CarTiles::tint(const PartSlot& slot, const Part& part, Role role, Rgb tint) {
    // A group that does not exist is created empty, and nothing is tinted.
    for (const auto& tile : m_groups[{slot.name(), part.saveIndex, role}])
        tile->setTint(tint);
}

void CarTiles::remove(const PartSlot& slot, const Part& part, Role role) {
    // Taken out of the map before the loop, so that no lookup finds tiles that are being disposed.
    const auto group = m_groups.extract({slot.name(), part.saveIndex, role});
    if (!group)
        return;
    for (const auto& tile : group.mapped()) {
        m_loads.remove(*tile);
        takeOffLayer(tile);
        tile->dispose();
    }
}

void CarTiles::place(double commonAX, int suspension) {
    // Every update calls this, mostly with the values it has already.
    if (commonAX == m_commonAX && suspension == m_suspension)
        return;
    m_commonAX = commonAX;
    m_suspension = suspension;
    for (const auto& [key, group] : m_groups) {
        for (const auto& tile : group)
            tile->setOrigin(originOf(*tile));
    }
}

CarTiles::Tiles CarTiles::ofFrame(int frameIndex, std::optional<QLatin1StringView> slotName) const {
    Tiles tiles;
    for (const auto& [key, group] : m_groups) {
        if (!slotName || key.slotName == *slotName)
            std::ranges::copy_if(group, std::back_inserter(tiles),
                                 [&](const auto& tile) { return tile->frameIndex == frameIndex; });
    }
    return tiles;
}

std::shared_ptr<CarTile> CarTiles::makeTile(const std::shared_ptr<PartSlot>& slot, int frameIndex, int layerIndex,
                                            bool isSprung) {
    auto tile = std::make_shared<CarTile>(frameIndex);
    // Has to be set before originOf() reads it in the next line.
    tile->isSprung = isSprung;
    tile->setOrigin(originOf(*tile));
    putOnLayer(tile, slot, layerIndex);
    // The handler moves into the first tile's listener, so later tiles find it empty and add none.
    if (firstPictureHandler) {
        tile->addEventListener(CarTile::COMPLETE, m_firstTileWatch.lifetime(),
                               [this, handler = std::exchange(firstPictureHandler, {})] {
                                   // The same tile completes again with each later picture, which
                                   // must not be reported.
                                   m_firstTileWatch.cancel();
                                   handler();
                               });
    }
    return tile;
}

void CarTiles::putOnLayer(const std::shared_ptr<CarTile>& tile, const std::shared_ptr<PartSlot>& slot, int layerIndex) {
    // Kept in the tile, because the slot's own layerIndex may have changed by the time the tile is
    // taken off.
    tile->layerIndex = layerIndex;
    m_frames.ensureFrame(tile->frameIndex).addChildAtLayer(tile, layerIndex, slot);
}

void CarTiles::takeOffLayer(const std::shared_ptr<CarTile>& tile) {
    m_frames.ensureFrame(tile->frameIndex).removeChildFromLayer(tile, tile->layerIndex);
}

QPointF CarTiles::originOf(const CarTile& tile) const {
    // A suspension of 20 picture pixels lifts a sprung tile by 10 points, to y -10; other tiles
    // stay at 0.
    return {m_commonAX, tile.isSprung ? -CarTile::SCALE * m_suspension : 0};
}

} // namespace gearwick
