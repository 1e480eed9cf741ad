/*
 * Sets the first three members; the managers follow from their in-class initialisers.
 */
#include "framework/framework.h"

namespace tovrick {

Framework::Framework(vulo::Engine& engine, TovrickInfo buildInfo, std::uint64_t seed)
    : engine(engine), info(std::move(buildInfo)), random(seed) {}

}  // namespace tovrick
