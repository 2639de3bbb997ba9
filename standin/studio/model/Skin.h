#pragma once

#include "standin/studio/model/Shell.h"

namespace standin::studio {

/// A place on a car, as far as shading cares.
struct Surface {
    Vec3 position;
    Vec3 normal;
    float openness = 1;
    Finish finish = Finish::Paint;
    Panel panel = Panel::Body;
};

/// Tells what each place on a shell is: which panel, which finish, and how its details bend the light. Details are
/// not meshed; their depth is traced here, so that all the bumpers and hoods of a car share one mesh.
class Skin {
public:
    /// `details` lie over the design's own panels.
    explicit Skin(const Shell& shell, const Details& details = {})
        : m_shell(shell), m_details(shell.design().panels + details) {}

    /// `sight` is the direction in which the place is looked at.
    Surface at(const Vertex& place, Vec3 sight) const;
    /// Whether one of `details` covers the place.
    bool isCovered(const Surface& surface, const Details& details) const;

private:
    bool applyChassis(Surface& surface) const;
    bool applyGlazing(Surface& surface) const;
    void apply(const Detail& detail, const Vertex& place, Vec3 sight, Surface& surface) const;

    const Shell& m_shell;
    Details m_details;
};

} // namespace standin::studio
