#pragma once

#include <QString>

namespace kemu::domain {

/// Highest rank first.
enum class Rank
{
    KemuMaster = 0,
    Master = 1,
    SS = 2,
    S = 3,
    AA = 4,
    A = 5,
    BB = 6,
    B = 7,
    CC = 8,
    C = 9
};

/// The scale on which a player's figures are shown: PPR and MPR80, or PPD and MPR100.
enum class StatsType
{
    Use80 = 0,
    Use100 = 1
};

QString NameOf(Rank rank);
QString NameOf(StatsType type);

/// The rank as a badge shows it: "KM", "M", "SS" and so on.
QString ShortName(Rank rank);

/// The next higher rank; the top rank is its own next. Throws `NotSupported` for an unknown value.
Rank NextRank(Rank rank);

} // namespace kemu::domain
