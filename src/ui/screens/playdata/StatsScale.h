/*
 * Tests a stats scale: true for Use100, false for other values.
 */
#pragma once

#include "domain/rank/Stats.h"

namespace kemu::ui {

inline bool Uses100(domain::StatsType scale)
{
    return scale == domain::StatsType::Use100;
}

} // namespace kemu::ui
