#pragma once

namespace kemu {

/// Has the C library give large blocks, such as decoded pictures, back to the system when they are freed.
void ReturnLargeBlocksWhenFreed();

} // namespace kemu
