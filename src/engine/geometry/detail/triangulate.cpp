/*
 * Cuts a shape into triangles with GLU's tessellator. Every point is first stored with its running
 * number; GLU then gets pointers to these records and hands them back to addCorner, which collects
 * the numbers in the order of the triangles.
 */
#include <array>
#include <memory>

#include <GL/glu.h>

#include "core/error.h"
#include "engine/geometry/detail/rings.h"

namespace vulo::geometry {
namespace {

struct Corner {
    std::array<GLdouble, 3> position;
    int index;
};

// The second argument is the polygon data given to gluTessBeginPolygon, here the list of indexes.
void addCorner(void* corner, void* indexes) {
    static_cast<std::vector<int>*>(indexes)->push_back(static_cast<const Corner*>(corner)->index);
}

/// Being asked about edges makes GLU give plain triangles, and no strips or fans.
void ignoreEdgeFlag(GLboolean) {}

/// The rings do not cross, so GLU only ever merges points that coincide up to rounding.
void pickNearest(GLdouble[3], void* corners[4], GLfloat weights[4], void** merged) {
    *merged = corners[std::max_element(weights, weights + 4) - weights];
}

}  // namespace

std::vector<int> triangulate(const Rings& shape) {
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
    GLUtesselator* tessellator = owner.get();
    if (!tessellator) throw tovrick::Error("Could not make a tessellator");
    gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(addCorner));
    gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(ignoreEdgeFlag));
    gluTessCallback(tessellator, GLU_TESS_COMBINE, reinterpret_cast<_GLUfuncptr>(pickNearest));
    // The same rule as Clipper is given in rings.cpp, so clockwise rings cut holes here too.
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
    // A given normal saves GLU from working one out, and fixes which way round the triangles go.
    gluTessNormal(tessellator, 0, 0, 1);

    // The list must be complete before GLU sees a pointer into it, since growing would move the
    // records. After a ring of 4 points, the next ring starts at index 4.
    std::vector<Corner> corners;
    for (const Ring& ring : shape) {
        for (const V2 point : ring) corners.push_back({{point.x, point.y, 0}, int(corners.size())});
    }
    std::vector<int> indexes;
    indexes.reserve(3 * corners.size());

    Corner* corner = corners.data();
    gluTessBeginPolygon(tessellator, &indexes);
    for (const Ring& ring : shape) {
        gluTessBeginContour(tessellator);
        for (std::size_t i = 0; i < ring.size(); ++i, ++corner) {
            gluTessVertex(tessellator, corner->position.data(), corner);
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    return indexes;
}

}  // namespace vulo::geometry
