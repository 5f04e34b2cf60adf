/*
 * Gives an award its display name, rejecting values outside the known range first.
 */
#include "domain/match/Award.h"

#include "domain/EnumNames.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace kemu::domain {

QString NameOf(Award award)
{
    // Checking only the ends works because `AllAwards` is sorted by value without gaps.
    if (award < AllAwards.front() || award > AllAwards.back())
        throw NotSupported(u"%1 is not recognized award."_s.arg(static_cast<int>(award)));
    return NameAt(award, {"3 In The Black", "Ton80", "White Horse", "3 In The Bed", "HatTrick", "HighTon",
                          "LowTon", "Mark9", "Mark8", "Mark7", "Mark6", "Mark5"});
}

} // namespace kemu::domain
