#pragma once

#include <QString>

namespace kemu::domain {

enum class GameCode
{
    _301 = 0,
    _501 = 1,
    _701 = 2,
    _901 = 3,
    _1101 = 4,
    _1501 = 5,
    Freeze301 = 6,
    Freeze501 = 7,
    Freeze701 = 8,
    Freeze901 = 9,
    StandardCR = 10,
    HiddenCR = 11,
    CutThroatCR = 12,
    HiddenCutThroat = 13,
    TeamCR = 14,
    CountUp = 15,
    CRCountUp = 16,
    HalfIt = 17,
    DeltaShoot = 18,
    Rotation = 19,
    MultipleCR = 20,
    Spider = 21,
    ShootForce = 22,
    Oniren = 23,
    TargetHorse = 24,
    TargetBull = 25,
    TargetHat = 26,
    Target20 = 27,
    Pirates = 28,
    BeyondTop = 29,
    HyperBull = 30,
    FunMission = 31,
    TreasureHunt = 32,
    TwoLine = 33,
    HideAndSeek = 34,
    TicTacToe = 35,
    KickDown = 36,
    WildCardCR = 37,
};

enum class InOption
{
    OpenIn = 0,
    DoubleIn = 1,
    MasterIn = 2
};

enum class OutOption
{
    OpenOut = 0,
    DoubleOut = 1,
    MasterOut = 2
};

/// The bull option: whether the outer bull scores 50 or 25.
enum class GameOption
{
    FatBull = 0,
    SeparateBull = 1
};

/// The enumerator's name, such as "_501" or "StandardCR".
QString NameOf(GameCode code);
QString NameOf(InOption option);
QString NameOf(OutOption option);
QString NameOf(GameOption option);

/// 301 to 1501; the Freeze games do not count.
constexpr bool Is01(GameCode code)
{
    return code >= GameCode::_301 && code <= GameCode::_1501;
}

/// The start score of a 01 game. Throws `NotSupported` for any other game.
int FinishScore(GameCode code);

/// The 01 game that starts from a score such as "501"; `_301` for any other text.
GameCode ZeroOneGameOf(const QString& startScore);

} // namespace kemu::domain
