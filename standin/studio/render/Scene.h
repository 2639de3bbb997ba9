#pragma once

#include "standin/studio/model/Finish.h"

#include <memory>
#include <optional>

struct RTCSceneTy;

namespace standin::studio {

struct Hit {
    float distance = 0;
    Vertex place;
    Finish finish = Finish::Paint;
};

/// Solids that rays can be traced against, from any thread.
class Scene {
public:
    explicit Scene(Solids solids = {});

    const Solids& solids() const { return m_solids; }
    std::optional<Hit> trace(const Ray& ray) const;
    bool blocks(const Ray& ray, float reach) const;

    /// Works out the openness of every vertex. The studio's soft light is the same all around the turntable, so this
    /// serves every angle.
    void bakeOpenness(const Scene* surroundings = nullptr);
    /// The share of the soft light that reaches a place past the solids of this scene and of `surroundings`.
    float openness(Vec3 position, Vec3 normal, int rays, const Scene* surroundings) const;

private:
    Solids m_solids;
    std::unique_ptr<RTCSceneTy, void (*)(RTCSceneTy*)> m_scene;
};

} // namespace standin::studio
