// Pictures come and go in large blocks, on several threads. Left to itself, the C library would
// keep each thread's freed blocks for that thread, and the game would grow with every new level.
#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vusk {

inline void map_large_blocks_apart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

inline void give_back_freed_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace vusk
