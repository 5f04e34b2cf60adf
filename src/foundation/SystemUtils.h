/*
 * Tells the pointer size of the running program, fixed at compile time, from the operating
 * system's, asked at run time.
 */
#pragma once

#include "platform/Device.h"

namespace kemu::SystemUtils {

constexpr bool IsRunningOn32bit()
{
    return sizeof(void*) == 4;
}

constexpr bool IsRunningOn64bit()
{
    return sizeof(void*) == 8;
}

inline bool IsRunningOn64bitOS()
{
    return Device::Facts().Is64BitOperatingSystem;
}

inline bool IsRunningOn32bitOS()
{
    return !IsRunningOn64bitOS();
}

} // namespace kemu::SystemUtils
