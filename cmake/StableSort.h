#pragma once

// The stable sort of libstdc++ 12 uses a function that the same library deprecates, and Clang blames the
// caller. Included first, this silences that one use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma GCC diagnostic pop
