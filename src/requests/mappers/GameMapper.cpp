/*
 * Converts games and board segments between the schema and the domain. Games go through two
 * constexpr tables, one for each schema enumeration, and only the profile table is also read
 * backwards. Segments have no table: `SchemaName` spells a domain segment as the schema does, and
 * both directions rely on that spelling, so it must agree with what `graphql::NameOf` gives.
 */
#include "requests/mappers/GameMapper.h"

#include "graphql/Read.h"
#include "requests/mappers/EnumTable.h"

namespace kemu::requests {

namespace {

using domain::GameCode;
using domain::SegmentCode;
using graphql::GraphQLTypes::TargetSegment;
using Played = graphql::GraphQLTypes::GameCode;
using Profile = graphql::GraphQLTypes::GameCodeForProfile;

// Read in both directions, so a value must stand in one row only: the lookup stops at the first
// match and would never reach a second. `GameCode::KickDown` has no row here, so asking for its
// profile game throws.
constexpr auto ProfileGames = std::to_array<Counterparts<Profile, GameCode>>({
    {Profile::BeyondTop, GameCode::BeyondTop},
    {Profile::CountUp, GameCode::CountUp},
    {Profile::CricketCountUp, GameCode::CRCountUp},
    {Profile::CutThroatCricket, GameCode::CutThroatCR},
    {Profile::DeltaShoot, GameCode::DeltaShoot},
    {Profile::FreezeZeroOne301, GameCode::Freeze301},
    {Profile::FreezeZeroOne501, GameCode::Freeze501},
    {Profile::FreezeZeroOne701, GameCode::Freeze701},
    {Profile::FreezeZeroOne901, GameCode::Freeze901},
    {Profile::FunMission, GameCode::FunMission},
    {Profile::HalfIt, GameCode::HalfIt},
    {Profile::HiddenCricket, GameCode::HiddenCR},
    {Profile::HiddenCutThroat, GameCode::HiddenCutThroat},
    {Profile::HideAndSeek, GameCode::HideAndSeek},
    {Profile::HyperBull, GameCode::HyperBull},
    {Profile::MultipleCricket, GameCode::MultipleCR},
    {Profile::Oniren, GameCode::Oniren},
    {Profile::Pirates, GameCode::Pirates},
    {Profile::Rotation, GameCode::Rotation},
    {Profile::ShootForce, GameCode::ShootForce},
    {Profile::Spider, GameCode::Spider},
    {Profile::StandardCricket, GameCode::StandardCR},
    {Profile::Target20, GameCode::Target20},
    {Profile::TargetBull, GameCode::TargetBull},
    {Profile::TargetHat, GameCode::TargetHat},
    {Profile::TargetHorse, GameCode::TargetHorse},
    {Profile::TeamCricket, GameCode::TeamCR},
    {Profile::TicTacToe, GameCode::TicTacToe},
    {Profile::TreasureHunt, GameCode::TreasureHunt},
    {Profile::TwoLine, GameCode::TwoLine},
    {Profile::WildCardCricket, GameCode::WildCardCR},
    {Profile::ZeroOne1101, GameCode::_1101},
    {Profile::ZeroOne1501, GameCode::_1501},
    {Profile::ZeroOne301, GameCode::_301},
    {Profile::ZeroOne501, GameCode::_501},
    {Profile::ZeroOne701, GameCode::_701},
    {Profile::ZeroOne901, GameCode::_901},
});

// Read only from schema to domain. `FreezeZeroOne` has no start score either and becomes
// `Freeze301`, while plain `Cricket` becomes `StandardCR`.
constexpr auto PlayedGames = std::to_array<Counterparts<Played, GameCode>>({
    {Played::BeyondTop, GameCode::BeyondTop},
    {Played::CountUp, GameCode::CountUp},
    {Played::Cricket, GameCode::StandardCR},
    {Played::CricketCountUp, GameCode::CRCountUp},
    {Played::CutThroatCricket, GameCode::CutThroatCR},
    {Played::DeltaShoot, GameCode::DeltaShoot},
    {Played::FreezeZeroOne, GameCode::Freeze301},
    {Played::HalfIt, GameCode::HalfIt},
    {Played::HiddenCricket, GameCode::HiddenCR},
    {Played::HiddenCutThroatCricket, GameCode::HiddenCutThroat},
    {Played::KickDown, GameCode::KickDown},
    {Played::MultipleCricket, GameCode::MultipleCR},
    {Played::Oniren, GameCode::Oniren},
    {Played::Pirates, GameCode::Pirates},
    {Played::Rotation, GameCode::Rotation},
    {Played::ShootForce, GameCode::ShootForce},
    {Played::Spider, GameCode::Spider},
    {Played::TargetBull, GameCode::TargetBull},
    {Played::TargetHat, GameCode::TargetHat},
    {Played::TargetHorse, GameCode::TargetHorse},
    {Played::TargetTwenty, GameCode::Target20},
    {Played::TeamCricket, GameCode::TeamCR},
    {Played::WildCardCricket, GameCode::WildCardCR},
    {Played::ZeroOne, GameCode::_301},
});

/// What the schema calls a segment of the board, such as "OutSingle7".
QString SchemaName(SegmentCode code)
{
    // Bulls are settled first because their names carry no number.
    if (IsBull(code))
        return IsDBull(code) ? u"InBull"_s : u"OutBull"_s;
    const QString number = QString::number(PositionOf(code));
    if (IsDouble(code))
        return "Double"_L1 + number;
    if (IsTriple(code))
        return "Triple"_L1 + number;
    // Only singles tell inner from outer, so doubles and triples must have returned by now. An
    // inner single at position 20 gives "InSingle20", a triple there "Triple20".
    return (IsInner(code) ? "InSingle"_L1 : "OutSingle"_L1) + number;
}

} // namespace

GameCode GraphQLTypeMapper::ToModel(Profile code)
{
    return DomainValueOf(ProfileGames, code);
}

Profile GraphQLTypeMapper::ToGraphlQLTypeGameCodeForProfile(GameCode code)
{
    return SchemaValueOf(ProfileGames, code);
}

GameCode GraphQLTypeMapper::ToModel(std::optional<Played> code)
{
    // An absent code throws the same type as one without a row, so a caller handles both alike.
    if (!code)
        throw ArgumentOutOfRange(u"code"_s);
    // `Choice` has no row and would be refused by the lookup as well; testing it here gives a
    // message that names the case.
    if (code == Played::Choice)
        throw ArgumentOutOfRange(u"Choice is not support to convert GameCode of models."_s);
    return DomainValueOf(PlayedGames, *code);
}

domain::Segment GraphQLTypeMapper::ToModel(TargetSegment segment)
{
    const QString name = graphql::NameOf(segment);
    // Inverts `SchemaName` by trying it on one candidate after another, so the two directions
    // cannot drift apart: "OutSingle7" finds the segment that is itself spelled "OutSingle7". A
    // name that no candidate yields ends in the throw below.
    for (const domain::Segment& candidate : domain::Segment::AllSegmentsWithOutMissOutChange()) {
        if (SchemaName(candidate.Code) == name)
            return candidate;
    }
    throw InvalidOperation(u"%1 is no segment of the board."_s.arg(name));
}

TargetSegment GraphQLTypeMapper::ToGraphQLType(const domain::Segment& segment)
{
    // Position 0 is refused before a name is built, as `SchemaName` would put the 0 into it like
    // any other number.
    if (PositionOf(segment.Code) == 0)
        throw InvalidOperation(u"%1 is no target."_s.arg(NameOf(segment.Code)));
    // The name is read back as an enumeration value, the same way as text in an answer, which
    // spares a second table.
    return graphql::Read<TargetSegment>(SchemaName(segment.Code));
}

} // namespace kemu::requests
