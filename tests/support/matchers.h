#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/color.h"
#include "core/error.h"
#include "core/log.h"
#include "core/rect.h"

namespace tovrick {

inline void PrintTo(V2 v, std::ostream* out) {
    *out << fmt::format("({}, {})", v.x, v.y);
}

inline void PrintTo(V3 v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << fmt::format("({}, {})..({}, {})", r.x1, r.y1, r.x2, r.y2);
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << color.toRGBA();
}

namespace test {

inline double gap(V2 a, V2 b) {
    return distance(a, b);
}

inline double gap(V3 a, V3 b) {
    return (a - b).len();
}

inline double gap(const Rect& a, const Rect& b) {
    return std::max(gap(a.dnL(), b.dnL()), gap(a.upR(), b.upR()));
}

inline double gap(const Color& p, const Color& q) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
}

/// For vectors, rectangles and colours.
MATCHER_P2(Near, expected, tolerance, "") {
    return gap(arg, expected) <= tolerance;
}

template <class T>
auto Near(const T& expected) {
    return Near(expected, 1e-9);
}

/// For a function: it throws an Error whose message holds the text.
inline auto Fails(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

/// Collects the log for as long as it lives.
struct CapturedLog {
    std::vector<std::string> lines;
    ScopedLogSink sink{[this](std::string_view line) { lines.emplace_back(line); }};
};

/// For a CapturedLog's lines.
inline auto HasLine(const std::string& text) {
    return testing::Contains(testing::HasSubstr(text));
}

}  // namespace test
}  // namespace tovrick
