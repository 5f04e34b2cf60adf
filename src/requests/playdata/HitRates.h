#pragma once

#include "domain/game/Segment.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace kemu::requests {

/// The share of the darts in each segment, as the server sent it, in the order of
/// `Segment::AllSegmentsWithOutMissOutChange`.
using HitFractions = std::array<std::optional<double>, 82>;

/// Reads any analysis result that has a rate for each segment: they all name them alike.
template <typename AnalysisResult>
HitFractions HitFractionsOf(const AnalysisResult& r)
{
    // clang-format off
    return {
        r.hitInnerSingle1RateAverage, r.hitOuterSingle1RateAverage,
        r.hitDouble1RateAverage, r.hitTriple1RateAverage,
        r.hitInnerSingle2RateAverage, r.hitOuterSingle2RateAverage,
        r.hitDouble2RateAverage, r.hitTriple2RateAverage,
        r.hitInnerSingle3RateAverage, r.hitOuterSingle3RateAverage,
        r.hitDouble3RateAverage, r.hitTriple3RateAverage,
        r.hitInnerSingle4RateAverage, r.hitOuterSingle4RateAverage,
        r.hitDouble4RateAverage, r.hitTriple4RateAverage,
        r.hitInnerSingle5RateAverage, r.hitOuterSingle5RateAverage,
        r.hitDouble5RateAverage, r.hitTriple5RateAverage,
        r.hitInnerSingle6RateAverage, r.hitOuterSingle6RateAverage,
        r.hitDouble6RateAverage, r.hitTriple6RateAverage,
        r.hitInnerSingle7RateAverage, r.hitOuterSingle7RateAverage,
        r.hitDouble7RateAverage, r.hitTriple7RateAverage,
        r.hitInnerSingle8RateAverage, r.hitOuterSingle8RateAverage,
        r.hitDouble8RateAverage, r.hitTriple8RateAverage,
        r.hitInnerSingle9RateAverage, r.hitOuterSingle9RateAverage,
        r.hitDouble9RateAverage, r.hitTriple9RateAverage,
        r.hitInnerSingle10RateAverage, r.hitOuterSingle10RateAverage,
        r.hitDouble10RateAverage, r.hitTriple10RateAverage,
        r.hitInnerSingle11RateAverage, r.hitOuterSingle11RateAverage,
        r.hitDouble11RateAverage, r.hitTriple11RateAverage,
        r.hitInnerSingle12RateAverage, r.hitOuterSingle12RateAverage,
        r.hitDouble12RateAverage, r.hitTriple12RateAverage,
        r.hitInnerSingle13RateAverage, r.hitOuterSingle13RateAverage,
        r.hitDouble13RateAverage, r.hitTriple13RateAverage,
        r.hitInnerSingle14RateAverage, r.hitOuterSingle14RateAverage,
        r.hitDouble14RateAverage, r.hitTriple14RateAverage,
        r.hitInnerSingle15RateAverage, r.hitOuterSingle15RateAverage,
        r.hitDouble15RateAverage, r.hitTriple15RateAverage,
        r.hitInnerSingle16RateAverage, r.hitOuterSingle16RateAverage,
        r.hitDouble16RateAverage, r.hitTriple16RateAverage,
        r.hitInnerSingle17RateAverage, r.hitOuterSingle17RateAverage,
        r.hitDouble17RateAverage, r.hitTriple17RateAverage,
        r.hitInnerSingle18RateAverage, r.hitOuterSingle18RateAverage,
        r.hitDouble18RateAverage, r.hitTriple18RateAverage,
        r.hitInnerSingle19RateAverage, r.hitOuterSingle19RateAverage,
        r.hitDouble19RateAverage, r.hitTriple19RateAverage,
        r.hitInnerSingle20RateAverage, r.hitOuterSingle20RateAverage,
        r.hitDouble20RateAverage, r.hitTriple20RateAverage,
        r.hitOuterBullRateAverage, r.hitInnerBullRateAverage,
    };
    // clang-format on
}

/// In percent, ring by ring: inner singles, outer singles, doubles and triples, each from 1 to 20, then
/// the inner and the outer bull.
std::vector<std::pair<domain::SegmentCode, std::optional<double>>>
HitRatesByRing(const HitFractions& fractions);

} // namespace kemu::requests
