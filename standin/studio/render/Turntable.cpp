/*
 * Photographs the parts of one car from each of the wanted angles. The constructor prepares what
 * the shots share: the body with its openness, a survey of its surfaces, the seats, plain tyres
 * and the focal length. Each kind of shot then brings an extent, which bounds the picture, and a
 * `look`, which decides what a ray sees and shades it or returns nothing. `record` runs that
 * `look` over a film per frame and sorts the prints into reels by pass and frame.
 */
#include "standin/studio/render/Turntable.h"

#include "standin/studio/geometry/Parallel.h"
#include "standin/studio/model/Fittings.h"
#include "standin/studio/model/Wheel.h"

namespace standin::studio {

namespace {

constexpr std::size_t SURVEY_STRIDE = 7;
/// Pixels around a part's surveyed extent, with room for a halo.
constexpr int MARGIN = 12;
constexpr float PIXELS_PER_METRE = 150;
/// A body surface that is nearer to a wheel than this may be its own wing, which the suspension moves over it.
constexpr float WING_REACH = 0.7f;

// `BareMetal` is not among them: it is opaque and needs no backing.
bool isPaint(Pass pass) {
    return pass == Pass::Glossy || pass == Pass::Mate || pass == Pass::Pearl || pass == Pass::TwoTone;
}

/// Where the paints stand among the passes.
std::vector<std::size_t> paintsAmong(const std::vector<Pass>& passes) {
    std::vector<std::size_t> paints;
    for (std::size_t i = 0; i < passes.size(); ++i)
        if (isPaint(passes[i]))
            paints.push_back(i);
    return paints;
}

Surface surfaceOf(const Hit& hit) {
    return {hit.place.position, hit.place.normal, hit.place.openness, hit.finish};
}

std::vector<Vertex> sampled(const Solids& solids) {
    std::vector<Vertex> places;
    // The first vertex of each mesh is taken, so even a tiny solid adds to the extent.
    for (const Solid& solid : solids)
        for (std::size_t i = 0; i < solid.mesh.vertices.size(); i += SURVEY_STRIDE)
            places.push_back(solid.mesh.vertices[i]);
    return places;
}

/// The part of the canvas in which the places that face the camera lie.
QRect areaOf(const std::vector<Vertex>& places, const Camera& camera) {
    QRect area;
    for (const Vertex& place : places)
        if (dot(place.normal, camera.eye() - place.position) > -1) {
            const Vec2 point = camera.project(place.position);
            area |=
                QRect(static_cast<int>(point.x) - MARGIN, static_cast<int>(point.y) - MARGIN, 2 * MARGIN, 2 * MARGIN);
        }
    // Without any place the area is empty; the film then has no pixels and its prints are null.
    return area & QRect({}, LAYER_CANVAS);
}

} // namespace

Turntable::Turntable(Design design, std::vector<int> frames, int travel)
    : m_design(std::move(design)), m_body(m_shell.solids()), m_seats(seats(m_shell)),
      m_tyres(mounted(blankWheel(m_design.tyreRadius), m_shell)), m_frames(std::move(frames)),
      m_travel(static_cast<float>(travel) / PIXELS_PER_METRE) {
    // The order matters: the survey copies the openness that is baked here, and the focal length
    // is fitted to the survey.
    m_body.bakeOpenness();
    for (const Vertex& place : sampled(m_body.solids()))
        m_survey.push_back(m_skin.at(place, place.normal * -1));
    m_focalLength = fitFocalLength();
}

// Chooses the lens so that the front bumper, seen head-on, fills the canvas between its two
// margins. With a focal length of 1 the widest vertex gives an offset that grows in proportion: on
// a canvas 800 wide with a margin of 100, 299.8 pixels over an offset of 0.08 ask for 3747.5. One
// side is enough for a symmetric car. At least one surveyed vertex must lie on the bumper, or the
// division has no sense.
float Turntable::fitFocalLength() const {
    const Camera unit(0, 1);
    float widest = 0;
    for (const Vertex& place : extentOf(Panel::FrontBumper)) {
        const Vec3 seen = unit.toStudio(place.position - unit.eye());
        widest = std::max(widest, seen.y / -seen.x);
    }
    return (static_cast<float>(LAYER_CANVAS.width()) / 2 - static_cast<float>(FRONT_BUMPER_X) - 0.2f) / widest;
}

// `Panel::Body` stands for the whole survey here, because a shot of the body shows other panels
// too.
std::vector<Vertex> Turntable::extentOf(Panel panel) const {
    std::vector<Vertex> places;
    for (const Surface& surface : m_survey)
        if (panel == Panel::Body || surface.panel == panel)
            places.push_back({surface.position, surface.normal});
    return places;
}

Reels Turntable::shoot(Subject subject, const std::vector<Pass>& passes, Highlights highlights) const {
    // The vertices are sampled before the solids are moved into their scene. After that, `subject`
    // is good only for its panel and details.
    std::vector<Vertex> extent = sampled(subject.solids);
    if (subject.panel)
        std::ranges::copy(extentOf(*subject.panel), std::back_inserter(extent));
    Scene own(std::move(subject.solids));
    // The body shades the part, but the part casts no shade on the body, whose openness stays as
    // baked.
    own.bakeOpenness(&m_body);
    const Skin skin(m_shell, subject.details);

    const auto look = [&](const Ray& ray, const Camera& camera) -> std::optional<Shading> {
        const std::optional<Surface> surface = visibleSurface(subject, skin, own, ray);
        if (!surface)
            return {};
        const bool isSeenThrough = subject.panel == Panel::Windows;
        return Shading(*surface, ray.direction, camera,
                       isSeenThrough ? throughGlass({surface->position, ray.direction}, camera) : grey(0.05f));
    };
    return record(extent, look, passes, highlights);
}

// The subject's own solids come first, then the body's surface if a panel is asked for. A solid
// behind the body falls through to that second step, while one behind a tyre ends the search and
// leaves the pixel empty.
std::optional<Surface> Turntable::visibleSurface(const Subject& subject, const Skin& skin, const Scene& own,
                                                 const Ray& ray) const {
    const std::optional<Hit> solid = own.trace(ray);
    if (solid && !m_body.blocks(ray, solid->distance))
        return m_tyres.blocks(ray, solid->distance) ? std::nullopt : std::optional(surfaceOf(*solid));
    const std::optional<Hit> hit = subject.panel ? m_body.trace(ray) : std::nullopt;
    if (!hit)
        return {};

    Surface surface = skin.at(hit->place, ray.direction);
    if (subject.panel == Panel::Chassis) {
        // It reaches a little way below the body, so that no seam opens between the two.
        surface.finish = Finish::Void;
        const Vec3 p = folded(surface.position);
        const bool isNear = m_shell.arch(p) < 0.04f || p.z < m_design.floor(p.x) + 0.03f;
        return isNear ? std::optional(surface) : std::nullopt;
    }
    // A shot of the body takes in every panel except the chassis; other shots want an exact match.
    const bool isShown =
        subject.panel == Panel::Body ? surface.panel != Panel::Chassis : surface.panel == subject.panel;
    return isShown ? std::optional(surface) : std::nullopt;
}

Vec3 Turntable::throughGlass(const Ray& ray, const Camera& camera) const {
    constexpr Vec3 GLASS{0.8f, 0.92f, 1};
    // Starting slightly behind the pane keeps the ray from hitting the window it has just passed.
    const Ray inside{ray.at(0.02f), ray.direction};
    const std::optional<Hit> farSide = m_body.trace(inside);
    const std::optional<Hit> seat = m_seats.trace(inside);
    // A seat shows only if it is nearer than the far side of the body. Its light fades below the
    // belt line, and none arrives 0.3 under it.
    if (seat && (!farSide || seat->distance < farSide->distance)) {
        const float daylight = ramp(m_design.beltHeight - 0.3f, m_design.beltHeight + 0.2f, seat->place.position.z);
        return GLASS * (0.05f + 0.17f * daylight * Shading::softLight(camera.toStudio(seat->place.normal)));
    }
    // The far side is met from within, so the sight is reversed to ask what it is from outside. A
    // second window, or nothing at all, lets in 0.36 of light; a closed wall leaves 0.075.
    const bool seesOut = !farSide || m_skin.at(farSide->place, ray.direction * -1).finish == Finish::Glass;
    return GLASS * (seesOut ? 0.36f : 0.075f);
}

Reels Turntable::shootVinyl(const Details& shapes, const std::vector<Pass>& passes) const {
    // Vinyl sticks to painted surfaces of the body and the hood only, even if a shape reaches
    // across glass or another panel.
    const auto takesVinyl = [&](const Surface& surface) {
        return surface.finish == Finish::Paint && (surface.panel == Panel::Body || surface.panel == Panel::Hood) &&
               m_skin.isCovered(surface, shapes);
    };
    std::vector<Vertex> extent;
    for (const Surface& surface : m_survey)
        if (takesVinyl(surface))
            extent.push_back({surface.position, surface.normal});

    const auto look = [&](const Ray& ray, const Camera& camera) -> std::optional<Shading> {
        const std::optional<Hit> hit = m_body.trace(ray);
        // The bare hit is tested against the shapes first, so the skin is asked only about places
        // within one.
        if (!hit || !m_skin.isCovered(surfaceOf(*hit), shapes))
            return {};
        const Surface surface = m_skin.at(hit->place, ray.direction);
        return takesVinyl(surface) ? std::optional(Shading(surface, ray.direction, camera)) : std::nullopt;
    };
    return record(extent, look, passes, Highlights::Tinted);
}

Reels Turntable::shootWheels(const Scene& wheels, const std::vector<Pass>& passes) const {
    const auto look = [&](const Ray& ray, const Camera& camera) -> std::optional<Shading> {
        const std::optional<Hit> hit = wheels.trace(ray);
        if (!hit)
            return {};
        // The ray stops short of the wheel, so a wing close in front does not cut into the
        // picture.
        const float reach = hit->distance - WING_REACH;
        // Lowering the ray's start has the effect of raising the body by the travel. The wheel is
        // left out only where the body hides it in both positions.
        if (m_body.blocks(ray, reach) && m_body.blocks({ray.origin - Vec3{0, 0, m_travel}, ray.direction}, reach))
            return {};
        // The arch shades the wheel, the more the higher up and the farther in.
        Surface surface = surfaceOf(*hit);
        const Vec3 p = folded(surface.position);
        // How far the place lies inside the car's outline; `height` is 0 on the ground and 1 at
        // the top of the tyre.
        const float depth = m_design.plan(p.x) - p.y;
        const float height = p.z / (2 * m_design.tyreRadius);
        // The shade is complete at a depth of 0.42 near the ground but at 0.1 by the top; halfway
        // up it is 0.42 - 0.32 * 0.25 = 0.34. The second factor darkens the top quarter further.
        surface.openness *= mix(1.f, 0.12f, ramp(0.02f, mix(0.42f, 0.1f, square(height)), depth)) *
                            mix(1.f, 0.55f, ramp(0.75f, 1, height));
        return Shading(surface, ray.direction, camera);
    };
    return record(sampled(wheels.solids()), look, passes, Highlights::Tinted);
}

// Marks where a wheel stands in front of the body's outer surface. Pixels where the body is
// nearer, where no body lies behind the wheel, or where the arch's inside does, stay empty.
Reel Turntable::shootMask(const Scene& wheels) const {
    const auto look = [&](const Ray& ray, const Camera& camera) -> std::optional<Shading> {
        const std::optional<Hit> wheel = wheels.trace(ray);
        const std::optional<Hit> body = wheel ? m_body.trace(ray) : std::nullopt;
        if (!body || body->distance < wheel->distance)
            return {};
        // Reaching a little into the arch leaves nothing of the body's soft edge across the tyre.
        const bool isDeepInWell = m_shell.flank(folded(body->place.position)) < -0.05f &&
                                  m_skin.at(body->place, ray.direction).panel == Panel::Chassis;
        return isDeepInWell ? std::nullopt : std::optional(Shading(surfaceOf(*wheel), ray.direction, camera));
    };
    return record(sampled(wheels.solids()), look, {Pass::Backing}, Highlights::Tinted).at(Pass::Backing);
}

Reels Turntable::record(const std::vector<Vertex>& extent, const Look& look, std::vector<Pass> passes,
                        Highlights highlights) const {
    Reels reels;
    if (highlights == Highlights::OnBacking)
        passes.push_back(Pass::Backing);
    // Every entry exists before the threads start. They only assign to entries of their own, so
    // the maps never change shape under them.
    for (const Pass pass : passes)
        for (const int frame : m_frames)
            reels[pass][frame] = {};

    // Some pictures are finished with the help of others, which need no print.
    const auto place = [&passes](Pass pass) {
        if (std::ranges::find(passes, pass) == passes.end())
            passes.push_back(pass);
        return static_cast<std::size_t>(std::ranges::find(passes, pass) - passes.begin());
    };
    // These positions stay valid, since later passes are appended behind them and are not paints.
    const std::vector<std::size_t> paints = paintsAmong(passes);
    // Without paints the 0 is a mere filler for `fillHighlights`, which then has nothing to fill.
    const std::size_t backing = paints.empty() ? 0 : place(Pass::Backing);
    const bool shines = reels.contains(Pass::Glow) || reels.contains(Pass::Lit);
    const std::size_t glow = shines ? place(Pass::Glow) : 0;
    // The halo goes to the lit picture if one is wanted, otherwise to the glow itself.
    const std::size_t lit = reels.contains(Pass::Lit) ? place(Pass::Lit) : glow;

    parallelFor(m_frames.size(), [&](std::size_t n) {
        const Camera camera(m_frames[n], m_focalLength);
        Film film(areaOf(extent, camera), passes.size());
        film.expose([&](Vec2 point, std::span<Rgba> colors) {
            // Where the look finds nothing, the colours stay transparent. Otherwise the shading is
            // called once for each pass, in the order of the film's pictures.
            if (const std::optional<Shading> shading = look(camera.ray(point), camera))
                std::ranges::transform(passes, colors.begin(), std::cref(*shading));
        });
        if (highlights == Highlights::OnBacking)
            film.fitBacking(backing, paints);
        else
            film.fillHighlights(backing, paints);
        if (shines)
            film.addHalo(glow, lit);
        for (std::size_t i = 0; i < passes.size(); ++i)
            if (const auto reel = reels.find(passes[i]); reel != reels.end())
                reel->second.at(m_frames[n]) = film.print(i);
    });
    return reels;
}

} // namespace standin::studio
