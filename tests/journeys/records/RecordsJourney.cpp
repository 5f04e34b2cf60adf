/*
 * Finds players by public id in the sandbox and opens their profiles, fetching what each way of
 * opening needs. Both openers return once the panel has settled.
 */
#include "RecordsJourney.h"

#include "requests/Fetch.h"
#include "requests/player/ProfileRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "support/platform/Waiting.h"
#include "ui/components/players/PlayerProfiles.h"

namespace kemu::test {

int RecordsJourney::PlayerId(const QString& kemuId) const
{
    // The list is asked for anew at each call, so an id changed during a test is found.
    for (const Json& record : sandbox.Control(u"players"_s)) {
        if (record.at("kemu_id").get<std::string>() == kemuId.toStdString()) {
            return record.at("id").get<int>();
        }
    }
    // Marks the test as failed but lets it run on, hence the 0.
    ADD_FAILURE() << "No player " << kemuId.toStdString();
    return 0;
}

void RecordsJourney::OpenProfile(const QString& kemuId)
{
    ui::PlayerProfiles::OpenFetched({domain::MakePlayer({.ID = PlayerId(kemuId)})});
    app.WaitFor("PanelPlayerProfile");
    app.Settle();
}

void RecordsJourney::OpenFriendProfile(const QString& kemuId)
{
    const auto detail = Await(requests::FetchAsync(std::make_shared<requests::RankingPlayerDetail>(
        PlayerId(kemuId), storage::CSVCountriesRepository::Create())));
    ui::PlayerProfiles::OpenFriend({detail.Player});
    app.WaitFor("PanelPlayerProfile");
    app.Settle();
}

} // namespace kemu::test
