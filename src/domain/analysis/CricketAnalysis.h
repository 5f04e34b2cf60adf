#pragma once

#include <QString>

#include <vector>

namespace kemu::domain {

/// A player's latest cricket games. Rates are in percent.
struct CricketAnalysis
{
    int GameCount = 0;
    /// Whether the latest 10 games were better than the latest 30.
    bool IsUp = false;
    /// The player's style, such as "HUNTER".
    QString PlayType;
    double Average80 = 0;
    double HighScore80 = 0;
    double Average100 = 0;
    double HighScore100 = 0;
    double TripleRate = 0;
    double Mark9Rate = 0;

    // One entry per target: 20, 19, 18, 17, 16, 15, bull.

    /// The darts needed for three marks.
    std::vector<double> OpenAreaAvgTimesList;
    /// How often the player opened the target.
    std::vector<double> AttackRateList;
    /// How often the player closed it before the opponent scored on it.
    std::vector<double> DefenceRateList;

    double WinGameRounds = 0;
    double GameControlRate = 0;
    double ComebackRate = 0;
    double TargetShootRate = 0;
    double KeepRate = 0;
    double FirstRoundOpenRate = 0;
    double FirstRoundMark = 0;
    double WhiteHorseRate = 0;
    double ThreeInABedRate = 0;
    double Mark8Rate = 0;
    double Mark7Rate = 0;
    double Mark6Rate = 0;
    double Mark5Rate = 0;
    double Mark4Rate = 0;
    double Mark3Rate = 0;
    double Mark2Rate = 0;
    double Mark1Rate = 0;
    double NoMarkRate = 0;
};

/// Today's cricket games, and the previous day's figures that they are compared with.
struct CricketPortal
{
    std::vector<double> TodayMPR80List;
    std::vector<double> TodayMPR100List;
    double MPR80Borderline = 0;
    double MPR100Borderline = 0;
};

} // namespace kemu::domain
