/*
 * Lets Embree find where rays meet the quads of a set of solids, and uses such rays to work out
 * how open each vertex is to the light. Embree reads the vertex and index arrays in place, so
 * these must neither move nor change shape while the scene lives; baking writes nothing but the
 * openness. A solid's index doubles as its geometry id, which leads from a hit back to its mesh
 * and finish.
 */
#include "standin/studio/render/Scene.h"

#include "standin/studio/geometry/Parallel.h"

#include <embree3/rtcore.h>

#include <stdexcept>

namespace standin::studio {

namespace {

constexpr float FAR = 100;
constexpr float CLEARANCE = 0.004f;
constexpr int RAYS_PER_VERTEX = 48;
constexpr float GOLDEN_ANGLE = 2.39996323f;

// The device is made on the first call and shared by every scene. If that fails, the null pointer
// stays and later calls throw as well.
RTCDevice device() {
    // Embree's own threads would outlive the studio, and its scenes are small.
    static const std::unique_ptr<RTCDeviceTy, void (*)(RTCDevice)> shared(rtcNewDevice("threads=1"), rtcReleaseDevice);
    if (!shared)
        throw std::runtime_error("cannot start the ray tracer");
    return shared.get();
}

RTCRay embreeRay(const Ray& ray, float reach) {
    const auto& [from, to] = ray;
    return {from.x, from.y, from.z, 0, to.x, to.y, to.z, 0, reach, ~0u, 0, 0};
}

/// Spreads `count` directions evenly over the sphere.
std::vector<Vec3> directions(int count) {
    std::vector<Vec3> all;
    for (int i = 0; i < count; ++i) {
        // Slices of equal height cut equal areas from a sphere, and z is the middle of each: with
        // 48 directions it runs from 0.979 to -0.979. The root below therefore never sees a
        // negative number.
        const float z = 1 - (2 * static_cast<float>(i) + 1) / static_cast<float>(count);
        const Vec2 around = rotated({std::sqrt(1 - z * z), 0}, GOLDEN_ANGLE * static_cast<float>(i));
        all.push_back({around.x, around.y, z});
    }
    return all;
}

/// Averages each vertex with its neighbours, which hides the steps that a few dozen rays leave.
void smoothOpenness(Mesh& mesh) {
    std::vector<Vec2> sums(mesh.vertices.size());
    // A corner gets the sum of its quad and a count of 4. Where four quads meet, the vertex itself
    // weighs 4 of 16, each neighbour along an edge 2 and each diagonal one 1. Vertices without a
    // quad keep their value.
    for (const auto& quad : mesh.quads) {
        float total = 0;
        for (const unsigned corner : quad)
            total += mesh.vertices[corner].openness;
        for (const unsigned corner : quad)
            sums[corner] = sums[corner] + Vec2{total, 4};
    }
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i].y > 0)
            mesh.vertices[i].openness = sums[i].x / sums[i].y;
}

} // namespace

Scene::Scene(Solids solids) : m_solids(std::move(solids)), m_scene(rtcNewScene(device()), rtcReleaseScene) {
    rtcSetSceneFlags(m_scene.get(), RTC_SCENE_FLAG_ROBUST);
    rtcSetSceneBuildQuality(m_scene.get(), RTC_BUILD_QUALITY_LOW);
    for (unsigned id = 0; id < m_solids.size(); ++id) {
        const Mesh& mesh = m_solids[id].mesh;
        RTCGeometry geometry = rtcNewGeometry(device(), RTC_GEOMETRY_TYPE_QUAD);
        // The stride steps over the rest of a `Vertex`, and the offset of 0 requires the position
        // to be its first member.
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, mesh.vertices.data(), 0,
                                   sizeof(Vertex), mesh.vertices.size());
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT4, mesh.quads.data(), 0,
                                   sizeof(mesh.quads[0]), mesh.quads.size());
        rtcSetGeometryBuildQuality(geometry, RTC_BUILD_QUALITY_LOW);
        rtcCommitGeometry(geometry);
        // The scene holds its own reference from here on, so ours can be released.
        rtcAttachGeometryByID(m_scene.get(), geometry, id);
        rtcReleaseGeometry(geometry);
    }
    rtcCommitScene(m_scene.get());
}

std::optional<Hit> Scene::trace(const Ray& ray) const {
    if (m_solids.empty())
        return {};
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{embreeRay(ray, FAR), {}};
    // The id stays invalid when the ray meets nothing, which is how a miss is told.
    query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(m_scene.get(), &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return {};

    const Solid& solid = m_solids[query.hit.geomID];
    // Blends a member between the quad's corners: u runs from corner 0 to 1, v from corner 0 to 3.
    // Blended normals come out shorter than 1 and are normalized below.
    const auto blend = [&](auto Vertex::*member) {
        const auto corner = [&](std::size_t n) {
            return solid.mesh.vertices[solid.mesh.quads[query.hit.primID][n]].*member;
        };
        return mix(mix(corner(0), corner(1), query.hit.u), mix(corner(3), corner(2), query.hit.u), query.hit.v);
    };
    return Hit{query.ray.tfar,
               {ray.at(query.ray.tfar), normalized(blend(&Vertex::normal)), blend(&Vertex::openness)},
               solid.finish};
}

// Embree makes `tfar` negative as soon as it finds anything within reach. `reach` itself must
// therefore not be negative, or it would read as a hit.
bool Scene::blocks(const Ray& ray, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay query = embreeRay(ray, reach);
    rtcOccluded1(m_scene.get(), &context, &query);
    return query.tfar < 0;
}

void Scene::bakeOpenness(const Scene* surroundings) {
    for (Solid& solid : m_solids) {
        // Each task writes the openness of its own vertex, and the rays read only positions.
        // Smoothing mixes neighbours and has to wait for the whole mesh.
        parallelFor(solid.mesh.vertices.size(), [&](std::size_t index) {
            Vertex& vertex = solid.mesh.vertices[index];
            vertex.openness = openness(vertex.position, vertex.normal, RAYS_PER_VERTEX, surroundings);
        });
        smoothOpenness(solid.mesh);
        smoothOpenness(solid.mesh);
    }
}

float Scene::openness(Vec3 position, Vec3 normal, int rays, const Scene* surroundings) const {
    // Each thread keeps its directions until another number of rays is asked for.
    thread_local std::vector<Vec3> sphere;
    if (std::ssize(sphere) != rays)
        sphere = directions(rays);
    float open = 0;
    float total = 1e-6f;
    for (const Vec3 direction : sphere) {
        // Grazing directions are dropped, and light from above counts more: straight up weighs 2.2
        // by height, straight down 0.2. Dividing by the total still gives an unobstructed
        // underside 1.
        const float weight = (dot(direction, normal) - 0.1f) * (1.2f + direction.z);
        if (weight <= 0)
            continue;
        // Starting a little off the surface keeps the ray from hitting the very quad it leaves.
        const Ray ray{position + normal * CLEARANCE, direction};
        total += weight;
        if (!blocks(ray, FAR) && !(surroundings && surroundings->blocks(ray, FAR)))
            open += weight;
    }
    return open / total;
}

} // namespace standin::studio
