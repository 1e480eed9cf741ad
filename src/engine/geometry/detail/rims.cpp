/*
 * Walks the edges of the solid and splits them into stretches, each with one paint and a flag for
 * lying in a cube. Beams and cubes are first sorted into columns one unit wide, so that an edge is
 * compared only with shapes near it. Each edge is then cut at the shape corners that lie on it,
 * and each piece is probed just inside the solid for its colour.
 */
#include "engine/geometry/detail/rims.h"

#include <limits>
#include <unordered_map>

namespace vulo::geometry {
namespace {

/// Well above the rounding of the solid's points, and far below anything that can be seen.
constexpr double TOLERANCE = 2e-5;
constexpr double SHORTEST_STRETCH = 1e-4;
// Deeper than `TOLERANCE`, so that rounding cannot put the probe outside the solid.
constexpr double PROBE_DEPTH = 1e-4;

Rect grown(const Rect& rect, double margin) {
    return Rect::fromV2s(rect.dnL() - margin, rect.upR() + margin);
}

/// Tells which beam or cube lies at a place, looking only at those in the same column.
class Painter {
public:
    // Keeps pointers to the outlines, so `beams` must stay alive and unchanged while the painter
    // is in use.
    explicit Painter(const Beams& beams) {
        for (const Beam& beam : beams.list) _add(beam.outline, beam.paint);
        for (const Ring& cube : beams.cubes) _add(cube, CUBE);
    }

    void paintEdge(V2 a, V2 b, Rim& rim) {
        const V2 dir = (b - a).normalized();
        const std::size_t edgeStart = rim.size();
        V2 from = a;
        for (const V2 to : _cutsAlong(a, b)) {
            // Where the probe hits no beam, the colour carries on from the stretch before, or is 0
            // at the start of a rim.
            const int fallback = rim.empty() ? 0 : rim.back().paint;
            const int paint = _paintAt((from + to) / 2 + dir.perpendicular() * PROBE_DEPTH, fallback);
            const bool inCube = _inOneCube(from, to);
            // Pieces merge only within one edge, since a stretch that went round a corner would
            // not be straight.
            if (rim.size() > edgeStart && rim.back().paint == paint && rim.back().inCube == inCube) {
                rim.back().to = to;
            } else {
                rim.push_back({from, to, paint, inCube});
            }
            from = to;
        }
    }

private:
    // Lower than any real paint, so `_paintAt` has to pass over it or cubes would win.
    static constexpr int CUBE = -1;

    struct Shape {
        const Ring* outline;
        Rect bounds;
        int paint;
    };

    static int _columnOf(double x) { return int(std::floor(x)); }

    void _add(const Ring& outline, int paint) {
        // The margin also enters a shape in the next column when it ends just short of it: 3.99999
        // grows to 4.00001 and reaches column 4.
        const Shape shape{&outline, grown(boundsOf(outline), TOLERANCE), paint};
        for (int x = _columnOf(shape.bounds.x1); x <= _columnOf(shape.bounds.x2); ++x) {
            _columns[x].push_back(shape);
        }
    }

    [[nodiscard]] std::span<const Shape> _column(int x) const {
        const auto found = _columns.find(x);
        return found == _columns.end() ? std::span<const Shape>() : found->second;
    }

    /// The corners of shapes that lie on the edge, in order, and last its end.
    const std::vector<V2>& _cutsAlong(V2 a, V2 b) {
        const V2 dir = (b - a).normalized();
        const double length = distance(a, b);
        _distances.clear();
        for (int x = _columnOf(std::min(a.x, b.x)); x <= _columnOf(std::max(a.x, b.x)); ++x) {
            for (const Shape& shape : _column(x)) {
                for (const V2 corner : *shape.outline) {
                    // `dir` has length one, so the cross product is the corner's distance from the
                    // line.
                    if (std::abs(cross(dir, corner - a)) < TOLERANCE)
                        _distances.push_back(dot(dir, corner - a));
                }
            }
        }
        std::sort(_distances.begin(), _distances.end());
        _cuts.clear();
        double last = 0;
        for (const double along : _distances) {
            // Drops corners beyond either end, and repeats from shapes that share a corner or span
            // several columns. On an edge 2 long, -0.5, 0, 0.5, 0.5 and 2 leave one cut, at 0.5.
            if (along < last + SHORTEST_STRETCH || along > length - SHORTEST_STRETCH) continue;
            _cuts.push_back(a + dir * along);
            last = along;
        }
        _cuts.push_back(b);
        return _cuts;
    }

    [[nodiscard]] int _paintAt(V2 point, int fallback) const {
        constexpr int none = std::numeric_limits<int>::max();
        int first = none;
        for (const auto& [outline, bounds, paint] : _column(_columnOf(point.x))) {
            // The lowest index wins, as the earlier colour shows where two overlap.
            if (paint != CUBE && paint < first && bounds.contains(point) && contains(*outline, point))
                first = paint;
        }
        return first == none ? fallback : first;
    }

    [[nodiscard]] bool _inOneCube(V2 a, V2 b) const {
        // The column of `a` is enough, as a cube that holds `a` is entered there.
        const auto shapes = _column(_columnOf(a.x));
        return std::any_of(shapes.begin(), shapes.end(), [&](const Shape& shape) {
            return shape.paint == CUBE && shape.bounds.contains(a) && shape.bounds.contains(b);
        });
    }

    std::unordered_map<int, std::vector<Shape>> _columns;
    std::vector<double> _distances;
    std::vector<V2> _cuts;
};

}  // namespace

std::vector<Rim> paintRims(const Beams& beams) {
    Painter painter(beams);
    std::vector<Rim> rims;
    for (const Ring& ring : beams.solid) {
        // One rim for each ring, in the same order: `collisionPolygons` pairs them by index.
        Rim& rim = rims.emplace_back();
        for (std::size_t i = 0; i < ring.size(); ++i)
            painter.paintEdge(ring[i], ring[(i + 1) % ring.size()], rim);
    }
    return rims;
}

}  // namespace vulo::geometry
