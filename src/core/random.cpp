/*
 * Draws evenly spread numbers from a 64-bit state, and builds the normal distribution from them.
 * The state advances with each draw, so the order of calls decides the numbers.
 */
#include "core/random.h"

#include <cmath>

namespace tovrick {

double Random::uniform() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
    return double(bits >> 11) * 0x1p-53;
}

// The polar method.
double Random::gauss(double mean, double deviation) {
    for (;;) {
        const double x = 2 * uniform() - 1;
        const double y = 2 * uniform() - 1;
        const double w = x * x + y * y;
        // Retries outside the unit circle, and at zero, where the logarithm is infinite.
        if (0 < w && w < 1) return mean + deviation * x * std::sqrt(-2 * std::log(w) / w);
    }
}

}  // namespace tovrick
