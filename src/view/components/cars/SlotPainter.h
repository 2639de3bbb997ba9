#pragma once

#include "view/components/cars/CarTiles.h"

namespace gearwick {

class Car;

/// One update of a car view: it turns what is selected in some slots into tiles, by the rules of exclusions, states,
/// vinyls, wheel masks and subparts.
class SlotPainter {
public:
    using Slots = std::vector<std::shared_ptr<PartSlot>>;

    struct Options {
        /// Tint the tiles that there are, and make and load none.
        bool colorsOnly = false;
        bool neonOn = false;
        bool allVinyls = false;
        /// The slot whose selection follows the wheels' state, if any, and whether it is drawn along with them.
        std::shared_ptr<PartSlot> masks;
        bool drawsMasks = false;
    };

    SlotPainter(Car& car, CarTiles& tiles, Options options)
        : m_car(car), m_tiles(tiles), m_options(std::move(options)) {}

    void paint(const Slots& partSlots);

    /// Takes the tiles of the slot's selected part off the car.
    static void erase(CarTiles& tiles, const PartSlot& slot);
    /// Includes the slots again that `part` excludes, and returns them.
    static Slots includeExcludedBy(const Car& car, const Part& part);

private:
    struct DrawnPart {
        std::shared_ptr<PartSlot> slot;
        std::shared_ptr<Part> part;
    };

    void applyExclusions(const PartSlot& slot);
    void paintSlot(const std::shared_ptr<PartSlot>& slot);
    void paintEachVinyl(const std::shared_ptr<PartSlot>& slot);
    void paintSelectedPart(const std::shared_ptr<PartSlot>& slot, bool forAllVinyls);
    void followWheelsWithMask(const Part& wheel);
    void paintPart(const std::shared_ptr<PartSlot>& slot, Part& part, const PartMaterial& material);

    Car& m_car;
    CarTiles& m_tiles;
    Options m_options;
    std::vector<DrawnPart> m_drawnParts;
};

} // namespace gearwick
