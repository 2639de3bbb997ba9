#pragma once

#include <QColor>
#include <QRect>
#include <QString>

namespace standin {
class CatalogueWriter;
}

/// A catalogue for tests, made in milliseconds: every layer is one opaque, flat rectangle that lies at the same place
/// from all 50 angles. Only `frameMarker` moves. Rectangles are on the 900 x 373 canvas; a car view of width W shows
/// the canvas point (x, y) at (W / 2 + (x - 450) / 2, (y - suspension) / 2) in its frame.
///
/// Brands and cars: "Alder" (Coupe, Hatch), "Birch" (Van), "Cedar" (Truck); all but the Truck are featured.
/// Wheel brands: "alpha", "beta", and "gamma", which no car uses. Backgrounds: "red", "green", "blue", each flat.
///
/// The Coupe has everything below; [P] comes in packed files, (*) is fitted to a new car, "5" is all five materials
/// and "3" is glossy, metal and mate. The other cars have the slots shadow, black, body, front_bumper and disks with
/// only their "default" parts: the Hatch in single files, the Van and the Truck in packed ones.
///
///     layer slot          tab  kind       folder: name                 rectangle, materials
///     1     shadow        -    fixed      default (*) [P]              SHADOW, metal
///     3     neon          9    optional   tube: Tube                   NEON_TUBE, glossy; adds "neon": NEON_GLOW
///     5     black         -    fixed      default (*)                  frameMarker(frame), metal
///     8     body          1    mandatory  default (*)                  BODY, 5; "shaving" replaces it: BODY_SHAVED
///     11    aerography    6    several    stripe, flame, dot [P]       VINYL_STRIPE, VINYL_FLAME, VINYL_DOT, glossy
///     14    windows       7    mandatory  default (*)                  WINDOWS, glossy, painted white
///     17    front_bumper  3    mandatory  default (*)                  BUMPER, 5
///                                         sport: Sport [P]             BUMPER_SPORT, 3
///     20    sides         11   optional   skirt: Skirt                 SIDE_SKIRT, glossy
///     23    wings         12   optional   wide: Wide                   WIDE_WING, glossy
///     26    motor_cover   5    optional   default (*) [P]              HOOD, 3
///                                         vented: Vented [P]           HOOD, 3; four subparts: subpart(position)
///     29    front_lights  8    mandatory  default (*) [P]              LAMP, metal; adds "lights": LAMP_BEAM
///                                         xenon: Xenon                 LAMP, metal; "lights" replaces it: LAMP_BEAM
///     32    mirors        13   optional   default (*) [P]              MIRROR, glossy; "shaving": MIRROR_SHAVED
///     35    spoiler_back  4    optional   wing2: Wing 2                SPOILER_LOW, 3
///                                         wing10: Wing 10 [P]          SPOILER_HIGH, 3
///                                         own: {custom} 1 [P]          SPOILER_LOW, glossy
///     38    disks         2    mandatory  default (*)                  wheel(0), metal and glossy
///                                         star17, star18, star19       "Star" by alpha: wheel(radius), the same
///                                         glow18 [P]                   "Glow" by beta: adds "neon": WHEEL_GLOW
///                                         track17, track18 [P]         "Track" by beta: states WHEEL_POSES, "neon",
///                                                                      "cm1-neon", "cm1-neon-of1" and
///                                                                      "cm1-neon-of1-trr", below "cars2"
///     41    packs         10   optional   rally: Rally [P]             PACK, glossy; hides front_bumper and, by its
///                                                                      subpart PACK_WHEEL, disks
///                                         street: Street [P]           PACK, glossy; hides motor_cover
///     44    protectors    14   optional   kit: Kit                     linked: SIDE_SKIRT, with WIDE_WING as subpart
///     46    masks         -    fixed      one for each of WHEEL_POSES  mask(pose), cutting body and aerography
///
/// Every "default" part is named "{factory}". A slot's best frame is twice its tab number.
namespace standin::tiny {

/// Raise it when the catalogue changes, so that a stored copy is made anew.
inline constexpr int VERSION = 1;

inline constexpr char COUPE[] = "coupe";
inline constexpr char HATCH[] = "hatch";
inline constexpr char VAN[] = "van";
inline constexpr char TRUCK[] = "truck";

/// The service's id of a part, or of the mask of a pose (slot "masks").
inline QString partId(const QString& slot, const QString& folder, const QString& car = COUPE) {
    return car + '.' + slot + '.' + folder;
}

/// The factory colours, named "red", "blue" and "white". A new car is red.
inline constexpr QRgb FACTORY_RED = 0xFF0000;
inline constexpr QRgb FACTORY_BLUE = 0x0000FF;
inline constexpr QRgb FACTORY_WHITE = 0xFFFFFF;
inline constexpr int MAX_SUSPENSION = 16; ///< The range is symmetric.

// The colour of a picture before the app's tint. Glossy is white, so on screen it is exactly the slot's colour.
inline constexpr QRgb GLOSSY = 0xFFFFFF;
inline constexpr QRgb MATE = 0x808080;
inline constexpr QRgb METAL = 0x6080A0; ///< Never tinted. Also the shadow, the marker, lamps and wheels.
inline constexpr QRgb WHITE = 0xC0C0C0;
inline constexpr QRgb REDBLACK = 0x400000;
inline constexpr QRgb LIT = 0xFFFF00; ///< LAMP_BEAM, WHEEL_GLOW and wheels in a state with "neon"; all metal.
/// By position: lowest, below its parent, above it, highest. PACK_WHEEL is METAL.
inline constexpr QRgb SUBPART_COLORS[] = {0x00FF00, 0x00FFFF, 0xFF00FF, 0xFF8000};

inline constexpr QRect SHADOW{250, 320, 400, 20}; ///< After the app has moved it onto this canvas.
inline constexpr QRect NEON_TUBE{420, 290, 120, 10};
inline constexpr QRect NEON_GLOW{420, 300, 120, 16};
inline constexpr QRect BODY{300, 120, 300, 120};
inline constexpr QRect BODY_SHAVED{300, 120, 280, 120};
inline constexpr QRect VINYL_STRIPE{320, 190, 120, 20};
inline constexpr QRect VINYL_FLAME{400, 200, 120, 20}; ///< Overlaps the stripe.
inline constexpr QRect VINYL_DOT{540, 190, 20, 20};
inline constexpr QRect WINDOWS{360, 80, 180, 40};
inline constexpr QRect BUMPER{300, 230, 300, 24};
inline constexpr QRect BUMPER_SPORT{300, 230, 300, 36};
inline constexpr QRect SIDE_SKIRT{250, 200, 40, 30};
inline constexpr QRect WIDE_WING{610, 200, 40, 30};
inline constexpr QRect HOOD{400, 130, 100, 20};
inline constexpr QRect LAMP{310, 150, 40, 20};
inline constexpr QRect LAMP_BEAM{260, 150, 60, 20};
inline constexpr QRect MIRROR{610, 120, 40, 20};
inline constexpr QRect MIRROR_SHAVED{610, 120, 20, 20};
inline constexpr QRect SPOILER_LOW{560, 100, 60, 14};
inline constexpr QRect SPOILER_HIGH{560, 80, 60, 14};
inline constexpr QRect WHEEL_GLOW{280, 280, 30, 20};
inline constexpr QRect PACK{280, 236, 340, 30};
inline constexpr QRect PACK_WHEEL{550, 270, 40, 40};
/// A point of the body that no other part and no mask ever covers.
inline constexpr QPoint BARE_BODY{550, 170};

/// Tells from the picture which angle is shown.
constexpr QRect frameMarker(int frame) {
    return {300 + 6 * frame, 56, 6, 12};
}

/// Starts above the body and runs down over the body and the upper half of the hood, so it shows the drawing order.
constexpr QRect subpart(int position) {
    return {404 + 24 * position, 70, 20, 70};
}

inline constexpr const char* WHEEL_POSES[] = {"cm1", "cm2", "of1", "of2", "trr", "trl", "cm1-of1", "cm1-of1-trr"};

/// `radius` 0 is the factory wheel. `pose` is the state's name without its "neon"; each pose lies further right.
QRect wheel(int radius, const QString& pose = {});
/// Lies across the body and VINYL_STRIPE.
QRect mask(const QString& pose);

void write(CatalogueWriter& writer);

} // namespace standin::tiny
