/*
 * Turns a match record of the GraphQL answer into the domain's match, working inwards from match
 * to legs, units and players. The chosen depth is handed down through each step but only acts in
 * ToUnitPlayer, so unit scores and leg options are mapped at either depth. Once the legs are
 * built, ToMatchInfo derives the winner of the match from the winners of the legs.
 */
#include "requests/match/MatchMapper.h"

#include "foundation/ListExtensions.h"
#include "graphql/types/Award.h"
#include "graphql/types/MatchGameOption.h"
#include "graphql/types/MatchPlay.h"
#include "graphql/types/MatchPlayUnit.h"
#include "graphql/types/MatchStats.h"
#include "graphql/types/MatchUnitPlayerAndResult.h"
#include "graphql/types/MatchUnitPlayerResult.h"
#include "platform/Checked.h"
#include "requests/mappers/EnumTable.h"
#include "requests/mappers/GameMapper.h"

namespace kemu::requests {

namespace {

namespace schema = graphql::GraphQLTypes;
using MatchMapper::Depth;

// ToOption looks conditions up in this table and the next, so a value added to the schema
// enumeration needs a row here as well as a domain counterpart.
constexpr auto InConditions =
    std::to_array<Counterparts<schema::ZeroOneInCondition, domain::ZeroOneInCondition>>({
        {schema::ZeroOneInCondition::DoubleIn, domain::ZeroOneInCondition::DoubleIn},
        {schema::ZeroOneInCondition::MasterIn, domain::ZeroOneInCondition::MasterIn},
        {schema::ZeroOneInCondition::None, domain::ZeroOneInCondition::None},
    });

constexpr auto OutConditions =
    std::to_array<Counterparts<schema::ZeroOneOutCondition, domain::ZeroOneOutCondition>>({
        {schema::ZeroOneOutCondition::DoubleOut, domain::ZeroOneOutCondition::DoubleOut},
        {schema::ZeroOneOutCondition::MasterOut, domain::ZeroOneOutCondition::MasterOut},
        {schema::ZeroOneOutCondition::None, domain::ZeroOneOutCondition::None},
    });

std::vector<domain::AwardCount> ToAwardCounts(const schema::Award& award)
{
    using enum domain::Award;
    // Every award gets an entry, even with a count of 0, so readers have to look at the count and
    // not at whether the award is in the list.
    return {{ThreeInTheBlack, award.black}, {Ton80, award.ton80},  {WhiteHorse, award.whitehorse},
            {ThreeInTheBed, award.bed},     {HatTrick, award.hat}, {HighTon, award.highton},
            {LowTon, award.lowton},         {Mark9, award.mark9},  {Mark8, award.mark8},
            {Mark7, award.mark7},           {Mark6, award.mark6},  {Mark5, award.mark5}};
}

// Keeps the order of the throws and any repeats, one segment for each number.
std::vector<domain::Segment> ToSegments(const graphql::List<int>& throwNumbers)
{
    std::vector<domain::Segment> segments;
    for (const int number : Require(throwNumbers))
        segments.push_back(domain::Segment::GetSegmentByValue(number));
    return segments;
}

domain::PlayerPtr ToPlayer(const schema::MatchUnitPlayerAndResult& entry)
{
    constexpr auto Board = domain::BoardSize::Inch155;
    // A negative id marks a guest, whose name is made from it: -3 becomes FreeGuest3. The id is
    // widened before the minus sign is applied, because the lowest int has no positive
    // counterpart. Whatever name or icon the record holds is left out.
    if (entry.id < 0)
        return domain::MakeBasicPlayer(entry.id, {}, {u"FreeGuest%1"_s.arg(-qint64{entry.id})}, Board, {});
    // An absent account id, name or icon becomes an empty string, so nothing optional is passed
    // on.
    return domain::MakeBasicPlayer(entry.id, {entry.kemuId.value_or(QString())},
                                   {entry.name.value_or(QString())}, Board,
                                   entry.iconUrl.value_or(QString()));
}

domain::HistoryUnitPlayer ToUnitPlayer(const schema::MatchUnitPlayerAndResult& entry, Depth depth)
{
    // Leaves before the result is touched, so an outline record may come without one. Statistics,
    // hit areas and awards then keep their default values.
    if (depth == Depth::Outline)
        return {.Player = ToPlayer(entry)};

    const auto& result = Require(entry.result);
    const auto& stats = Require(result.stats);
    return {
        .Player = ToPlayer(entry),
        .Stats = domain::HistoryMatchStats{stats.ppr80, stats.ppd100, stats.mpr80, stats.mpr100},
        .ActualHitAreaKeys = ToSegments(result.actualHitAreaKeys),
        .VirtualHitAreaKeys = ToSegments(result.virtualHitAreaKeys),
        .AwardCountList = ToAwardCounts(Require(result.award)),
    };
}

domain::UnitInfo ToUnit(const schema::MatchPlayUnit& record, Depth depth)
{
    domain::UnitInfo unit{.ID = record.id, .ThrowingIndex = record.throwingIndex, .Score = record.score};
    for (const auto& entry : Require(record.playersAndResults))
        unit.Players.push_back(ToUnitPlayer(Require(entry), depth));
    return unit;
}

domain::LegOption ToOption(const schema::MatchGameOption& record)
{
    domain::LegOption option{.MaxRound = record.maxRound, .SeparatedBull = record.separatedBull};
    // Each of the three settings is copied only if the record has it; otherwise the option keeps
    // its default. Removing the letter Z turns an enumerator name such as Z501 into the plain
    // score 501.
    if (record.startScore)
        option.StartScore = graphql::NameOf(*record.startScore).remove(u'Z');
    if (record.inCondition)
        option.InCondition = DomainValueOf(InConditions, *record.inCondition);
    if (record.outCondition)
        option.OutCondition = DomainValueOf(OutConditions, *record.outCondition);
    return option;
}

domain::LegInfo ToLeg(const schema::MatchPlay& record, Depth depth)
{
    std::vector<domain::UnitInfo> units;
    for (const auto& unit : Require(record.units))
        units.push_back(ToUnit(Require(unit), depth));
    // Puts the units in throwing order, whatever order they came in. The sort is stable, so units
    // with an equal index stay as they were sent.
    std::ranges::stable_sort(units, {}, &domain::UnitInfo::ThrowingIndex);

    return {record.id.value_or(QString()), GraphQLTypeMapper::ToModel(record.gameCode), record.winnerUnitId,
            ToOption(Require(record.option)), std::move(units)};
}

} // namespace

std::optional<domain::MatchInfo> MatchMapper::ToMatchInfo(const schema::MatchPlaySet& match, Depth depth)
{
    std::vector<domain::LegInfo> legs;
    for (const auto& leg : Require(match.legs))
        legs.push_back(ToLeg(Require(leg), depth));

    // Legs without a winner form a group of their own, with an empty key. Winners 7, 7, none, 9, 7
    // give groups of three, one and one, so 7 takes the match; winners 7, none, none make the
    // empty key the largest group, and the match counts as undecided.
    const auto most = ListExtensions::FindMax(ListExtensions::GroupBy(legs, &domain::LegInfo::WinnerUnitId));
    if (!most || !most->Key)
        return std::nullopt;
    // Braced initialisers are evaluated from left to right, so the winner is read before the legs
    // are moved away.
    return domain::MatchInfo{Require(match.id), *most->Key, std::move(legs)};
}

} // namespace kemu::requests
