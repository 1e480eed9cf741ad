#include "engine/geometry/detail/collision_polygons.h"

namespace vulo::geometry {
namespace {

using TovrickGeometryGenerator::Polygon;

/// A colour runs on this far under the next, and sinks this much on the way.
constexpr double TAIL_LENGTH = 0.3;
constexpr double TAIL_DEPTH = 0.005;
/// A box that comes the other way takes the slope with which the tail meets the surface, and would
/// hop off it as off a ramp. So the tail starts all but flat.
constexpr double LEAD_IN_LENGTH = 0.1;
constexpr double LEAD_IN_DEPTH = 1e-6;
/// Each colour leaves the surface this far short of the change between them.
constexpr double SETBACK = 0.002;
/// A change of colour keeps this far from a corner, which then belongs to one colour alone.
constexpr double CORNER_CLEARANCE = 0.006;
/// How far to the side of its own lines a colour's tail may turn.
constexpr double SIDE_REACH = 0.05;

/// A ring of the solid with its colours. A place on it is the distance walked from its first point.
class Track {
public:
    Track(const Ring& ring, const Rim& rim, double shortestRun) : _ring(ring), _cornerPlaces{0} {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            _cornerPlaces.push_back(_cornerPlaces.back() + distance(ring[i], ring[(i + 1) % ring.size()]));
        }
        _findRuns(rim, shortestRun);
    }

    /// The ring, sunk into the solid wherever it has another colour than `paint`.
    [[nodiscard]] Ring shapeFor(int paint) const {
        std::vector<std::pair<double, double>> own;
        for (std::size_t i = 0; i < _runs.size(); ++i) {
            if (_runs[i].paint != paint) continue;
            if (_runs.size() == 1) return _ring;
            const double end = i + 1 < _runs.size() ? _runs[i + 1].start : _runs.front().start + _length();
            own.emplace_back(_runs[i].start + SETBACK, end - SETBACK);
        }
        Ring shape;
        if (own.empty()) {
            for (std::size_t i = 0; i < _ring.size(); ++i) shape.push_back(_corner(i, TAIL_DEPTH));
        }
        for (std::size_t i = 0; i < own.size(); ++i) {
            const auto [start, end] = own[i];
            _traceSurface(shape, start, end);
            _traceBelow(shape, end, i + 1 < own.size() ? own[i + 1].first : own.front().first + _length());
        }
        return shape;
    }

private:
    /// One colour, up to the start of the next run.
    struct Run {
        double start;
        int paint;
    };

    /// An edge, on any lap round the ring.
    struct Edge {
        std::size_t index;
        double start;
        double end;
    };

    [[nodiscard]] double _length() const { return _cornerPlaces.back(); }

    [[nodiscard]] Edge _edgeAt(double place) const {
        const double lap = std::floor(place / _length()) * _length();
        const auto next = std::upper_bound(_cornerPlaces.begin() + 1, _cornerPlaces.end() - 1, place - lap);
        return {std::size_t(next - _cornerPlaces.begin()) - 1, lap + next[-1], lap + next[0]};
    }

    [[nodiscard]] Edge _edgeAfter(const Edge& edge) const {
        const std::size_t i = (edge.index + 1) % _ring.size();
        return {i, edge.end, edge.end + _cornerPlaces[i + 1] - _cornerPlaces[i]};
    }

    [[nodiscard]] V2 _corner(std::size_t i, double depth) const {
        return _ring[i] - cornerNormal(_ring, i) * depth;
    }

    [[nodiscard]] V2 _point(double place, double depth) const {
        const Edge edge = _edgeAt(place);
        const V2 normal = edgeNormal(_ring, edge.index);
        return _ring[edge.index] + normal.perpendicular() * (place - edge.start) - normal * depth;
    }

    /// The nearest place that is clear of corners, on the longer edge where two are at hand.
    [[nodiscard]] double _offCorners(double place) const {
        const Edge before = _edgeAt(place - SETBACK);
        const Edge after = _edgeAt(place + SETBACK);
        const Edge& edge = before.end - before.start > after.end - after.start ? before : after;
        const double clearance = std::min(CORNER_CLEARANCE, (edge.end - edge.start) / 2);
        return tovrick::math::clamp(place, edge.start + clearance, edge.end - clearance);
    }

    void _findRuns(const Rim& rim, double shortest) {
        double place = 0;
        for (std::size_t i = 0; i < rim.size();) {
            const Run run{place, rim[i].paint};
            for (; i < rim.size() && rim[i].paint == run.paint; ++i)
                place += distance(rim[i].from, rim[i].to);
            const bool isNew = _runs.empty() || _runs.back().paint != run.paint;
            if (isNew && place - run.start >= shortest) _runs.push_back(run);
        }
        if (_runs.empty()) _runs.push_back({0, rim.front().paint});
        if (_runs.size() > 1 && _runs.front().paint == _runs.back().paint) _runs.erase(_runs.begin());
        for (Run& run : _runs) run.start = _offCorners(run.start);
    }

    template <class DepthAt>
    void _traceCorners(Ring& shape, double from, double to, DepthAt depthAt) const {
        for (Edge edge = _edgeAfter(_edgeAt(from)); edge.start < to; edge = _edgeAfter(edge)) {
            shape.push_back(_corner(edge.index, depthAt(edge.start)));
        }
    }

    void _traceSurface(Ring& shape, double from, double to) const {
        shape.push_back(_point(from, 0));
        _traceCorners(shape, from, to, [](double) { return 0.0; });
        shape.push_back(_point(to, 0));
    }

    /// Sinks from the surface at `from`, and rises to meet it again at `to`.
    void _traceBelow(Ring& shape, double from, double to) const {
        const auto depthAt = [&](double place) {
            const double fromSurface = std::min(place - from, to - place);
            return tovrick::math::interpolate(fromSurface, LEAD_IN_LENGTH, TAIL_LENGTH, LEAD_IN_DEPTH,
                                              TAIL_DEPTH);
        };
        const double leadIn = std::min(LEAD_IN_LENGTH, (to - from) / 5);
        const double tail = std::min(TAIL_LENGTH, (to - from) * 2 / 5);
        double place = from;
        for (const double knee : {from + leadIn, from + tail, to - tail, to - leadIn}) {
            const Edge edge = _edgeAt(knee);
            // Right by a corner, the corner serves as the knee.
            if (std::min(knee - edge.start, edge.end - knee) < 2 * TAIL_DEPTH) continue;
            _traceCorners(shape, place, knee, depthAt);
            shape.push_back(_point(knee, depthAt(knee)));
            place = knee;
        }
        _traceCorners(shape, place, to, depthAt);
    }

    const Ring& _ring;
    std::vector<double> _cornerPlaces;  ///< With the first corner again at the end of the lap.
    std::vector<Run> _runs;
};

}  // namespace

std::vector<Polygon> collisionPolygons(const Beams& beams, std::span<const Rim> rims, const LegInput& input) {
    std::vector<Polygon> polygons;
    const auto add = [&](int paint, Rings shape) {
        for (Ring& ring : shape) polygons.push_back({beams.paints[paint], std::move(ring)});
    };
    if (beams.paints.size() == 1) {
        add(0, beams.solid);
        return polygons;
    }

    std::vector<Track> tracks;
    for (std::size_t i = 0; i < rims.size(); ++i) {
        tracks.emplace_back(beams.solid[i], rims[i], 2 * input.geometryRoundingLimit);
    }
    for (int paint = 0; paint < int(beams.paints.size()); ++paint) {
        Rings sunk;
        for (const Track& track : tracks) sunk.push_back(track.shapeFor(paint));
        Rings reach;
        for (const Beam& beam : beams.list) {
            if (beam.paint != paint) continue;
            reach.push_back(boxAround(beam.from, beam.to, input.delta + SIDE_REACH, TAIL_LENGTH));
        }
        add(paint, intersect(sunk, reach));
    }
    return polygons;
}

}  // namespace vulo::geometry
