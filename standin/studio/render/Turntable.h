#pragma once

#include "standin/studio/render/Camera.h"
#include "standin/studio/render/Film.h"
#include "standin/studio/render/Scene.h"

#include <map>

namespace standin::studio {

/// The prints of one pass by frame, from head-on to tail-on. The other frames are their mirror images.
using Reel = std::map<int, Print>;
using Reels = std::map<Pass, Reel>;

/// A part that is photographed on the car: a panel of the shell, solids, or both.
struct Subject {
    std::optional<Panel> panel = {}; ///< `Panel::Body` stands for the whole skin, on which the other panels lie.
    Details details = {};
    Solids solids = {};
};

enum class Highlights { OnBacking, Tinted };

/// One car in the studio. It photographs parts from every angle, each cut where the car hides it.
class Turntable {
public:
    /// `frames` are those to render, none past tail-on. `travel` is how many pixels the body may rise.
    Turntable(Design design, std::vector<int> frames, int travel);
    Turntable(const Turntable&) = delete;

    const Shell& shell() const { return m_shell; }

    Reels shoot(Subject subject, const std::vector<Pass>& passes, Highlights highlights = Highlights::Tinted) const;
    Reels shootVinyl(const Details& shapes, const std::vector<Pass>& passes) const;
    /// Wheels go below the body's layer, so they are left whole where the suspension may uncover them.
    Reels shootWheels(const Scene& wheels, const std::vector<Pass>& passes) const;
    /// Where `wheels` stand out in front of the body.
    Reel shootMask(const Scene& wheels) const;

    /// The shadow is wider than the layer canvas, and its offsets may be negative.
    Reel shootShadow() const;
    Reel shootTyreShadows() const;
    /// The light on the floor from tubes below the sills, and below the bumpers if `isAllRound`.
    Reel shootUnderglow(bool isAllRound) const;

private:
    using Look = std::function<std::optional<Shading>(const Ray&, const Camera&)>;

    Reels record(const std::vector<Vertex>& extent, const Look& look, std::vector<Pass> passes,
                 Highlights highlights) const;
    Reel recordFloor(const QRect& canvas, Vec3 color, const std::function<float(Vec2)>& opacity) const;
    std::optional<Surface> visibleSurface(const Subject& subject, const Skin& skin, const Scene& own,
                                          const Ray& ray) const;
    Vec3 throughGlass(const Ray& ray, const Camera& camera) const;
    std::vector<Vertex> extentOf(Panel panel) const;
    float fitFocalLength() const;

    Design m_design;
    Shell m_shell{m_design};
    Skin m_skin{m_shell};
    Scene m_body;
    Scene m_seats;
    Scene m_tyres;
    std::vector<Surface> m_survey; ///< A coarse sample of the skin, to tell where each panel is.
    std::vector<int> m_frames;
    float m_focalLength = 1;
    float m_travel;
};

} // namespace standin::studio
