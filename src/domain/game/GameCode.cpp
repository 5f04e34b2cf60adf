/*
 * Turns game codes and options into names, and converts between 01 games and their start scores.
 * Both score conversions rest on one table whose index equals the enumerator's value, so the table
 * and the first six `GameCode` values must change together.
 */
#include "domain/game/GameCode.h"

#include "domain/EnumNames.h"
#include "platform/Exception.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace kemu::domain {

namespace {

// Indexed by `GameCode`, from `_301` = 0 to `_1501` = 5.
constexpr std::array StartScores{301, 501, 701, 901, 1101, 1501};

} // namespace

QString NameOf(GameCode code)
{
    // Listed by enumerator value, so a new code needs its name at the same position.
    return NameAt(code, {"_301",         "_501",
                         "_701",         "_901",
                         "_1101",        "_1501",
                         "Freeze301",    "Freeze501",
                         "Freeze701",    "Freeze901",
                         "StandardCR",   "HiddenCR",
                         "CutThroatCR",  "HiddenCutThroat",
                         "TeamCR",       "CountUp",
                         "CRCountUp",    "HalfIt",
                         "DeltaShoot",   "Rotation",
                         "MultipleCR",   "Spider",
                         "ShootForce",   "Oniren",
                         "TargetHorse",  "TargetBull",
                         "TargetHat",    "Target20",
                         "Pirates",      "BeyondTop",
                         "HyperBull",    "FunMission",
                         "TreasureHunt", "TwoLine",
                         "HideAndSeek",  "TicTacToe",
                         "KickDown",     "WildCardCR"});
}

QString NameOf(InOption option)
{
    return NameAt(option, {"OpenIn", "DoubleIn", "MasterIn"});
}

QString NameOf(OutOption option)
{
    return NameAt(option, {"OpenOut", "DoubleOut", "MasterOut"});
}

QString NameOf(GameOption option)
{
    return NameAt(option, {"FatBull", "SeparateBull"});
}

int FinishScore(GameCode code)
{
    // Guards the table lookup: `Freeze301` is 6, one past the last index.
    if (!Is01(code))
        throw NotSupported(u"FinishScore can only called by 01 GameCode."_s);
    return StartScores[static_cast<std::size_t>(code)];
}

GameCode ZeroOneGameOf(const QString& startScore)
{
    // Compares as text, so "0501" or "501 " finds nothing, though a number could be read from it.
    const auto* const score =
        std::ranges::find(StartScores, startScore, [](int points) { return QString::number(points); });
    // The position is the code: "901" is found at index 3, which is `_901`.
    return score == StartScores.end() ? GameCode::_301 : static_cast<GameCode>(score - StartScores.begin());
}

} // namespace kemu::domain
