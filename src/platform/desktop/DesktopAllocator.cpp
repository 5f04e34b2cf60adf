#include "platform/Allocator.h"

#include <malloc.h>

namespace kemu {

void ReturnLargeBlocksWhenFreed()
{
    // Left alone, glibc raises this threshold to the largest block freed so far. Every thread that decodes
    // pictures then ends up keeping a heap as large as all that it ever held at once.
    constexpr int LargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

} // namespace kemu
