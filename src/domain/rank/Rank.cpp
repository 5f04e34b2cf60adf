/*
 * Names ranks and scales by their enum position and steps from one rank to the next higher. Ranks
 * count down towards the best, so a step up subtracts one.
 */
#include "domain/rank/Rank.h"

#include "domain/EnumNames.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace kemu::domain {

QString NameOf(Rank rank)
{
    return NameAt(rank, {"KemuMaster", "Master", "SS", "S", "AA", "A", "BB", "B", "CC", "C"});
}

QString NameOf(StatsType type)
{
    return NameAt(type, {"Use80", "Use100"});
}

QString ShortName(Rank rank)
{
    switch (rank) {
    case Rank::KemuMaster:
        return u"KM"_s;
    case Rank::Master:
        return u"M"_s;
    default:
        return NameOf(rank);
    }
}

Rank NextRank(Rank rank)
{
    if (rank < Rank::KemuMaster || rank > Rank::C)
        throw NotSupported(u"%1 is not a rank."_s.arg(NameOf(rank)));
    // `A` (5) becomes `AA` (4). The top rank is 0 and has no value below it, so it is returned as
    // it is.
    return rank == Rank::KemuMaster ? rank : static_cast<Rank>(static_cast<int>(rank) - 1);
}

} // namespace kemu::domain
