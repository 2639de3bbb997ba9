#pragma once

#include "standin/studio/model/Skin.h"

namespace standin::studio {

class Camera;

/// A display colour, premultiplied by its opacity.
struct Rgba {
    Vec3 color;
    float alpha = 0;

    friend Rgba operator+(Rgba a, Rgba b) { return {a.color + b.color, a.alpha + b.alpha}; }
    friend Rgba operator*(Rgba a, float k) { return {a.color * k, a.alpha * k}; }
};

/// One of the pictures that are made of a part.
///
/// The app's tint multiplies, so a paint picture cannot hold a white highlight. Instead it is see-through where a lamp
/// is mirrored, and lies on an untinted white `Backing`; that way each paint keeps highlights of its own.
enum class Pass {
    Glossy,
    Mate,
    Pearl,
    TwoTone,
    BareMetal,
    Backing,
    Trim,  ///< Untinted, over the paint: whatever is not painted, and the faint sheen of the lacquer.
    Glint, ///< Untinted: what glass and lenses mirror.
    Glow,  ///< Only what shines when it is switched on.
    Lit,   ///< `BareMetal`, switched on.
};

/// The studio's light on one place, from which every pass is coloured.
class Shading {
public:
    /// `behindGlass` is what shows through the place when it is a window.
    Shading(const Surface& surface, Vec3 sight, const Camera& camera, Vec3 behindGlass = {});

    Rgba operator()(Pass pass) const;

    /// The light that a surface with this normal receives when nothing is in the way.
    static float softLight(Vec3 studioNormal);

private:
    Rgba paint(Pass pass) const;
    Vec3 unpainted() const;
    Vec3 metal(Vec3 color, float polish) const;
    float pattern() const;

    Surface m_surface;
    Vec3 m_behindGlass;
    float m_diffuse;
    float m_facing;  ///< 1 head-on, 0 edge-on.
    float m_room;    ///< The mirrored walls and floor.
    float m_lamps;   ///< The mirrored soft boxes.
    float m_sheen;   ///< The soft boxes as a rough surface mirrors them.
    float m_fresnel; ///< How much lacquer mirrors at this angle.
};

} // namespace standin::studio
