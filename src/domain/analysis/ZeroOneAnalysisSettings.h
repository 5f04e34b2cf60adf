/*
 * Holds the choices that select which 01 games are analysed and how the trend is shown, as a plain
 * value. Callers start from the defaults, derive changed copies and compare them field by field to
 * see whether anything differs.
 */
#pragma once

#include "domain/game/GameCode.h"

#include <QString>

namespace kemu::domain {

/// How the trend chart presents the arrange phase.
enum class TrendType
{
    IncludeArrange = 0,
    ExcludeArrange = 1
};

QString NameOf(TrendType type);

/// The filter of the 01 analysis.
struct ZeroOneAnalysisSettings
{
    GameCode TargetGameCode = GameCode::_301;
    // The member hides the type of the same name inside the struct, so the type has to be written
    // with `domain::`.
    domain::InOption InOption = domain::InOption::OpenIn;
    domain::OutOption OutOption = domain::OutOption::OpenOut;
    domain::TrendType TrendType = domain::TrendType::IncludeArrange;
    GameOption BullOption = GameOption::FatBull;

    // Empty braces leave each field at the initialiser given above.
    static ZeroOneAnalysisSettings Default() { return {}; }

    ZeroOneAnalysisSettings Clone() const { return *this; }
    ZeroOneAnalysisSettings CloneWithGameCode(GameCode code) const;
    ZeroOneAnalysisSettings CloneWithInOption(domain::InOption option) const;
    ZeroOneAnalysisSettings CloneWithOutOption(domain::OutOption option) const;
    ZeroOneAnalysisSettings CloneWithTrendType(domain::TrendType type) const;
    ZeroOneAnalysisSettings CloneWithBullOption(GameOption option) const;

    bool operator==(const ZeroOneAnalysisSettings&) const = default;
};

} // namespace kemu::domain
