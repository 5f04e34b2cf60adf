/*
 * Makes changed copies of the 01 analysis filter, each replacing one choice and carrying over the
 * other four.
 */
#include "domain/analysis/ZeroOneAnalysisSettings.h"

#include "domain/EnumNames.h"

namespace kemu::domain {

QString NameOf(TrendType type)
{
    // The names stand in the order of the enum's values, 0 and 1.
    return NameAt(type, {"IncludeArrange", "ExcludeArrange"});
}

ZeroOneAnalysisSettings ZeroOneAnalysisSettings::CloneWithGameCode(GameCode code) const
{
    // The values are matched to the fields by position, here and in the other clone methods. A
    // field added at the end but not listed would silently fall back to its default in the copy.
    return {code, InOption, OutOption, TrendType, BullOption};
}

ZeroOneAnalysisSettings ZeroOneAnalysisSettings::CloneWithInOption(domain::InOption option) const
{
    return {TargetGameCode, option, OutOption, TrendType, BullOption};
}

ZeroOneAnalysisSettings ZeroOneAnalysisSettings::CloneWithOutOption(domain::OutOption option) const
{
    return {TargetGameCode, InOption, option, TrendType, BullOption};
}

ZeroOneAnalysisSettings ZeroOneAnalysisSettings::CloneWithTrendType(domain::TrendType type) const
{
    return {TargetGameCode, InOption, OutOption, type, BullOption};
}

ZeroOneAnalysisSettings ZeroOneAnalysisSettings::CloneWithBullOption(GameOption option) const
{
    return {TargetGameCode, InOption, OutOption, TrendType, option};
}

} // namespace kemu::domain
