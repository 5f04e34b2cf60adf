#pragma once

#include "domain/game/Segment.h"

namespace kemu::ui {

namespace SegmentExtension {

/// "Inner Single 5", "Triple 20", "Outer BULL"; empty for a miss.
QString DisplayName(const domain::Segment& segment);
/// "SI5", "T20", "SB"; "--" for a miss.
QString ShortDisplayName(const domain::Segment& segment);

} // namespace SegmentExtension

namespace SegmentExtensions {

/// "Single 5", "Triple 20", "OuterBull". Throws `NotSupported` off the board.
QString SegmentNameWithoutConsiderInnerOrOuter(const domain::Segment& segment);

} // namespace SegmentExtensions

} // namespace kemu::ui
