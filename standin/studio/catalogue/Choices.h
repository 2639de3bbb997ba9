#pragma once

#include "standin/content/Catalogue.h"
#include "standin/studio/model/Wheel.h"
#include "standin/studio/render/Turntable.h"

/// Recipes for parts: which pictures each kind of part consists of, and how they stack.
namespace standin::studio {

/// What a recipe works with.
struct Workshop {
    const Turntable& turntable;
    std::vector<Pass> paints; ///< The materials in which the car's painted parts come.
    std::vector<Frame> tyreShadows;
    std::vector<Mask> masks; ///< Filled by the wheel that can be posed.
};

/// A part that is still to be photographed.
struct Choice {
    Part part;
    std::function<void(Part&, Workshop&)> photograph = {};
};

using SolidsMaker = std::function<Solids(const Shell&)>;

struct WheelDesign {
    QString name;
    QString brand;
    RimStyle rim;
};

/// All frames of a reel. The far half mirrors `opposite`, which differs from `reel` for something lopsided.
std::vector<Frame> framesOf(const Reel& reel, const Reel& opposite);
inline std::vector<Frame> framesOf(const Reel& reel) {
    return framesOf(reel, reel);
}

Choice shadow();
Choice chassis();
/// Its state "shaving" has no door handles.
Choice body(SolidsMaker fixtures = {});
Choice windows();
Choice panel(const QString& folder, const QString& name, Panel which, Details details, SolidsMaker solids = {});
/// With the added state "lights".
Choice lamps(const QString& folder, const QString& name, Panel which, Details details);
/// Painted solids. They need no backing, so a pack can borrow their pictures.
Choice addOn(const QString& folder, const QString& name, SolidsMaker solids);
/// The same in a finish that takes no paint.
Choice bareAddOn(const QString& folder, const QString& name, SolidsMaker solids);
Choice vinyl(const QString& folder, const QString& name, Details shapes);
Choice underglow(const QString& folder, const QString& name, bool isAllRound);

Choice factoryWheel(const RimStyle& rim, int inches);
Choice brandWheel(const WheelDesign& design, int inches);
/// A wheel with a state for every mix of camber, neon, offset and steering, and the masks that go with them.
Choice posableWheel(const WheelDesign& design, int inches);

} // namespace standin::studio
