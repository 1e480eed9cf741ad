#pragma once

namespace vulo {

enum class Ease {
    Linear,
    Smooth,      ///< Starts and ends gently.
    SoftEaseIn,  ///< Starts briskly and eases into its target.
    Flat,        ///< Holds the start until the very end.
};

/// How far a value has come when the share `t` of its time has passed. Exactly 0 and 1 at the ends.
[[nodiscard]] double ease(Ease type, double t);

}  // namespace vulo
