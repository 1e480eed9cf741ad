/*
 * Turns a share of time into a share of the way, settling both ends before a formula is chosen.
 */
#include "engine/action/ease.h"

namespace vulo {

double ease(Ease type, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (type) {
        case Ease::Linear: return t;
        // A quarter of the time gives 0.15625.
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::SoftEaseIn: return t * (2 - t);
        case Ease::Flat: return 0;
    }
    return t;
}

}  // namespace vulo
