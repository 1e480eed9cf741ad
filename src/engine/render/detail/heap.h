#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vulo::detail {

/// Megabytes that were needed only for a moment would otherwise stay resident, as holes in the heap.
inline void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace vulo::detail
