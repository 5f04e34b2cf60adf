/*
 * Builds domain players from schema players at three levels: identity only, identity with
 * statistics and totals, and all of that with status and country. The fullest overload calls the
 * middle one and then sets the two remaining fields, while live messages use the smallest.
 * Statistics pass through `Single`, so one figure beyond float's range fails the whole player.
 * Board size and status go through tables that throw for a value without a row.
 */
#include "requests/mappers/PlayerMapper.h"

#include "graphql/types/User.h"
#include "requests/mappers/EnumTable.h"
#include "requests/mappers/Figures.h"

namespace kemu::requests {

namespace {

namespace schema = graphql::GraphQLTypes;

constexpr auto BoardSizes = std::to_array<Counterparts<schema::BoardSize, domain::BoardSize>>({
    {schema::BoardSize::SoftTip155, domain::BoardSize::Inch155},
    {schema::BoardSize::SoftTip132, domain::BoardSize::Inch132},
    {schema::BoardSize::SteelTip, domain::BoardSize::SteelTip},
});

constexpr auto PlayerStatuses = std::to_array<Counterparts<schema::PlayerStatus, domain::PlayerStatus>>({
    {schema::PlayerStatus::Inactive, domain::PlayerStatus::Inactive},
    {schema::PlayerStatus::Local, domain::PlayerStatus::Local},
    {schema::PlayerStatus::Online, domain::PlayerStatus::Online},
});

} // namespace

domain::BoardSize GraphQLTypeMapper::ToDomainModel(std::optional<schema::BoardSize> size)
{
    return DomainValueOf(BoardSizes, size.value_or(schema::BoardSize::SoftTip155));
}

domain::PlayerPtr GraphQLTypeMapper::ToSimpleDomainModel(const schema::Player& player)
{
    // An absent name, id or icon is no error; it is handed on as an empty string.
    return domain::MakeBasicPlayer(player.id, {player.kemu_id.value_or(QString())},
                                   {player.player_name.value_or(QString())}, ToDomainModel(player.board_size),
                                   player.icon_url.value_or(QString()));
}

domain::PlayerPtr GraphQLTypeMapper::ToDomainModel(const schema::Player& player)
{
    // The sources do not all share their target's name: `PPD` takes `ppd_100`, and `Mpr80` takes
    // the unsuffixed `mpr`.
    return domain::MakePlayer(
        {
            .ID = player.id,
            .KemuID = {player.kemu_id.value_or(QString())},
            .NickName = {player.player_name.value_or(QString())},
            .BoardSize = ToDomainModel(player.board_size),
            .IconUrl = player.icon_url.value_or(QString()),
            .FriendsTotal = player.friends_total,
            .OnlineMatchTotal = player.onlinematch_total,
            .GoodTotal = player.good_total,
        },
        {
            .PPR = Single(player.ppr),
            .PPD = Single(player.ppd_100),
            .Mpr80 = Single(player.mpr),
            .Mpr100 = Single(player.mpr_100),
            .Rating80 = Single(player.rating_80),
            .Rating100 = Single(player.rating_100),
        });
}

domain::PlayerPtr GraphQLTypeMapper::ToDomainModel(const schema::Player& player,
                                                   const std::vector<domain::Country>& countries)
{
    domain::PlayerPtr mapped = ToDomainModel(player);
    mapped->PlayerStatus = DomainValueOf(PlayerStatuses, player.status);
    // The user may be absent, so its code is read only when there is one; otherwise the lookup
    // runs without a code.
    mapped->Country = FindCountry(countries, player.user ? player.user->country_code : std::nullopt);
    return mapped;
}

// Returns a reference into `countries`, valid only while that vector lives and is not changed.
const domain::Country& GraphQLTypeMapper::FindCountry(const std::vector<domain::Country>& countries,
                                                      const std::optional<QString>& code)
{
    auto country = std::ranges::find_if(
        countries, [&code](const domain::Country& entry) { return entry.ShortenedTo2Name == code; });
    // Runs only when no entry has the code, and finds the fallback by predicate instead of by a
    // code. An empty list fails both searches and reaches the throw.
    if (country == countries.end())
        country = std::ranges::find_if(countries, &domain::Country::IsUs);
    if (country == countries.end())
        throw InvalidOperation(u"The countries list lacks the United States."_s);
    return *country;
}

domain::PlayerPtr WebSocketEntitiesTypeMapper::ToDomainModel(const schema::Player& player)
{
    return GraphQLTypeMapper::ToSimpleDomainModel(player);
}

} // namespace kemu::requests
