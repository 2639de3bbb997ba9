#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// Plain records that describe what the stand-in offers. `CatalogueWriter` turns them into the served files.
/// Every `id` and `folder` becomes a segment of a URL, so it holds only letters, digits, "-" and "_".
namespace standin {

inline constexpr int FRAME_COUNT = 50;
/// Layer offsets refer to this canvas; the turntable's axis is its vertical centre line.
inline constexpr QSize LAYER_CANVAS{900, 373};
/// Offsets in the slot "shadow" refer to this wider canvas, which has the same axis.
inline constexpr QSize SHADOW_CANVAS{1004, 373};
/// The app centres a car by this: frame 0 of every "front_bumper" material starts at this x.
inline constexpr int FRONT_BUMPER_X = 300;

/// One camera angle of a layer. It is held encoded, so that a whole car fits in memory and copies are free.
struct Frame {
    int index = 0;
    QPoint offset; ///< Of the picture's top left corner on the canvas.
    QByteArray png;

    /// Encodes `picture` on the calling thread.
    static Frame of(int index, const QImage& picture, QPoint offset);
};

/// The app knows "glossy", "metal", "mate", "white" and "redblack", and tints all but "metal" with the slot's colour.
struct Material {
    QString name;
    std::vector<Frame> frames; ///< In any order. An angle from which nothing shows may be left out.
};

/// Where a subpart is drawn: on layer 0, one below or above its slot's layer, or over everything.
enum class Subposition { Lowest, BelowParent, AboveParent, Highest };

/// A picture drawn along with its part, untinted (but for the subparts of a pack). Only one material is used.
struct Subpart {
    QString folder; ///< In a pack, the folder "disks" says that the pack brings wheels of its own.
    Subposition position = Subposition::AboveParent;
    std::vector<Material> materials;
};

/// Another look of a part: "lights", "neon", "shaving", or a wheel's pose, which joins with "-" and in this order a
/// camber ("cm1" to "cm4"), "neon", an offset ("of1" to "of4") and a rotation ("trr", "trl").
/// The app ignores the "glossy" state materials of a wheel with more than two states.
struct State {
    QString name;
    bool isAddition = false; ///< Drawn over the part, not in its place.
    std::vector<Material> materials;
};

/// How the frames of a part (with its subparts and states) or of a mask are delivered.
enum class Packing { Single, Packed };

/// Names a part of the same car.
struct PartReference {
    QString slot;
    QString folder;
};

/// One choice for a slot. Each radius of a wheel design is a part of its own, with the same `name`.
struct Part {
    QString folder;   ///< Unique in its slot; "default" marks the factory part.
    QString name;     ///< The app translates the placeholders "{factory}" and "{custom}".
    QImage thumbnail; ///< Not used in the slots "body" and "windows": see `CatalogueWriter::addSharedThumbnails`.
    Packing packing = Packing::Single;
    std::vector<Material> materials;
    std::vector<Subpart> subparts;
    std::vector<State> states;
    /// A part without materials borrows those of one linked part (a "sides" or "wings" one, else the first), shows
    /// the others as subparts, and hides all their slots.
    std::vector<PartReference> linked;
    QStringList excludedSlots; ///< Hidden while this part is chosen.
    QString wheelBrand;        ///< The id of a `WheelBrand`; empty for the factory wheel.
    int wheelRadius = 0;       ///< 0 for the factory wheel.
};

/// A kind of part, such as "body", "black", "shadow", "disks", "windows", "aerography" (vinyls) or "packs".
struct Slot {
    QString type;
    int layer = 0;   ///< Unique in the car; higher is in front. Leave free the layers that subparts go to.
    int sortKey = 0; ///< Place in the menu, ascending; 0 is last.
    bool isEditable = true;
    bool isMandatory = false;
    int bestFrame = 0; ///< The angle that shows the slot best.
    std::vector<Part> parts;
    QString fittedPart;              ///< Folder of the part that a new car wears; empty for none.
    QString fittedMaterial;          ///< Empty for that part's first material.
    std::optional<QRgb> fittedColor; ///< None follows the body, which then has the car's first factory colour.
};

/// While the wheels are in a pose, the layers of `cutSlots` are erased wherever that pose's mask is opaque.
struct Mask {
    QString state; ///< The wheel state's name without its "neon".
    QStringList cutSlots;
    Packing packing = Packing::Single;
    std::vector<Frame> frames;
};

struct FactoryColor {
    QString name; ///< A key of the translation group "mob_colors"; an unknown one is shown as it stands.
    QRgb value = 0;
};

struct Car {
    QString id;    ///< Also its folder on the image host.
    QString brand; ///< The id of a `Brand`.
    QString model;
    int year = 0;
    int order = 0; ///< Place in the car lists, ascending.
    QImage listPicture;
    QImage featuredPicture;         ///< Null for a car that is not featured. The home screen needs three featured cars.
    bool hasExtraMaterials = false; ///< The app offers "white" and "redblack" only when this is set.
    /// In canvas pixels; positive raises the body. The app's control suits a range that is symmetric about 0.
    int minSuspension = 0;
    int maxSuspension = 0;
    std::vector<FactoryColor> factoryColors;
    std::vector<Slot> slots; ///< Must hold a "body".
    std::vector<Mask> masks; ///< They get a layer of their own, above all slots.
};

struct Brand {
    QString id;
    QString name;
    QImage logo;
};

struct WheelBrand {
    QString id;
    QString name;
    QImage logo;
};

/// A built-in background, served as JPEG.
struct Background {
    QString id;
    QImage picture;
    QImage thumbnail; ///< Null for a reduced copy of the picture.
};

} // namespace standin
