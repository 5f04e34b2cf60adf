/*
 * Checks adding, changing and refreshing players, together with the upload and download of their
 * icons. A new icon is uploaded before the player is registered or changed, so a failed upload
 * stops the rest. Add and update hand back a player object, while a refresh replaces the user's
 * current player and leaves the listed one alone.
 */
#include "requests/player/PlayerRequests.h"

#include "application/Errors.h"
#include "domain/Exceptions.h"
#include "platform/Background.h"
#include "storage/CSVCountriesRepository.h"
#include "storage/media/FileImageRepository.h"
#include "storage/media/WebImageRepository.h"
#include "support/platform/Pictures.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using domain::BoardSize;
using requests::UpdateCurrentPlayer;
using requests::UpdatePlayer;

class PlayerRequests : public SignedIn
{
protected:
    // The nickname and the cyan icon are the same for each player added, so tests vary the id and
    // the board alone.
    domain::PlayerPtr Add(const QString& kemuId, BoardSize board) const
    {
        const auto player =
            domain::MakePlayer({.KemuID = {kemuId}, .NickName = {u"新人"_s}, .BoardSize = board});
        return Fetch<requests::AddPlayer>(user->UserId, player, PlainPicture(Qt::cyan), countries);
    }

    const domain::CountriesRepositoryPtr countries = storage::CSVCountriesRepository::Create();
};

TEST_F(PlayerRequests, ANewPlayersIconIsDownloadedAndThenServedFromItsFileWithTheServerDown)
{
    const auto added = Add(u"newcomer"_s, BoardSize::Inch132);
    EXPECT_EQ(added->NickName.Value, u"新人"_s);
    EXPECT_EQ(added->KemuID.Value, "newcomer"_L1);
    EXPECT_EQ(added->BoardSize, BoardSize::Inch132);
    EXPECT_EQ(Require(added->Country).ShortenedTo2Name, "US"_L1);

    storage::WebImageRepository web(added->IconUrl);
    // Saving goes on in the background after the call returns. The test waits for it to finish, or
    // the file might not be there when it is read.
    storage::PlayerIconFileRepository(added->IconUrl).SavePngAsync(Await(web.LoadAsync()));
    WaitUntil([] { return !RealTimeWork::IsPending(); });
    // From here on the download fails, which proves that the icon read next comes from the file.
    sandbox.Cut({}, Sandbox::Always);

    EXPECT_THROW(Await(web.LoadAsync()), application::DownloadTextureFailed);
    EXPECT_EQ(Await(storage::PlayerIconFileRepository(added->IconUrl).LoadAsync()).pixelColor(5, 5),
              QColor(Qt::cyan));
}

TEST_F(PlayerRequests, ATakenIdAndASixthPlayerOnABoardAreRefused)
{
    EXPECT_THROW(Add(u"mika_t20"_s, BoardSize::Inch155), application::KemuIDWasDuplicated);

    // The sandbox's account starts with three players on this board, so these two fill it to five.
    // The second asks for SteelTip and comes back as Inch155, which means it takes a place there
    // as well.
    Add(u"fourth"_s, BoardSize::Inch155);
    EXPECT_EQ(Add(u"fifth_one"_s, BoardSize::SteelTip)->BoardSize, BoardSize::Inch155);
    EXPECT_THROW(Add(u"sixth_one"_s, BoardSize::Inch155), application::PlayerCountReachedMax);
    // The id refused a moment ago is accepted on the other board: the limit is counted per board,
    // and a refusal does not use up the id.
    EXPECT_NO_THROW(Add(u"sixth_one"_s, BoardSize::Inch132));
}

TEST_F(PlayerRequests, AFailedUploadRegistersNobody)
{
    sandbox.Answer(u"FileUpload"_s, "Refused", 403);

    EXPECT_THROW(Add(u"newcomer"_s, BoardSize::Inch155), application::SystemError);
    // No AddPlayer was received, so the upload comes first and no player is left behind without an
    // icon.
    EXPECT_EQ(sandbox.CountReceived(u"AddPlayer"_s), 0);
}

TEST_F(PlayerRequests, ARenameKeepsTheIconAndUploadsNothing)
{
    const auto alex = user->CurrentPlayer();

    // The null image stands for "keep the icon": it is sent as a null key, and no upload address
    // is asked for.
    const auto renamed = Fetch<UpdatePlayer>(alex, domain::NickName{u"Lex"_s}, QImage(), countries);

    EXPECT_EQ(sandbox.LastVariables(u"UpdatePlayer"_s).dump(),
              R"({"input":{"playerId":1,"playerName":"Lex","iconImgKey":null}})");
    EXPECT_EQ(renamed->NickName.Value, "Lex"_L1);
    EXPECT_EQ(renamed->IconUrl, alex->IconUrl);
    EXPECT_EQ(sandbox.CountReceived(u"GenerateUploadUrl"_s), 0);
}

TEST_F(PlayerRequests, ANewIconArrivesEvenWhenTheTokenHasExpired)
{
    // The tokens expire before the first step, so the whole chain of upload and update has to get
    // through with an expired one at the start.
    sandbox.ExpireAccessTokens();

    const auto changed = Fetch<UpdatePlayer>(user->CurrentPlayer(), PlainPicture(Qt::magenta), countries);

    // No nickname is passed in this form, and the old one must survive.
    EXPECT_EQ(changed->NickName.Value, "Alex"_L1);
    EXPECT_EQ(sandbox.LastVariables(u"GenerateUploadUrl"_s).dump(),
              R"({"input":{"uploadCategory":"PlayerIconImage"}})");
    EXPECT_EQ(Await(storage::WebImageRepository(changed->IconUrl).LoadAsync()).pixelColor(0, 0),
              QColor(Qt::magenta));
}

TEST_F(PlayerRequests, ARefreshReplacesTheCurrentPlayerButNotTheListedOne)
{
    // The change is made on the server alone, so the new name can reach the user only through the
    // refresh.
    sandbox.Control(u"changePlayer"_s, {{"id", 1}, {"player_name", "Lex"}});

    EXPECT_TRUE(Fetch<UpdateCurrentPlayer>(countries));

    EXPECT_EQ(user->CurrentPlayer()->NickName.Value, "Lex"_L1);
    EXPECT_EQ(user->FindPlayer(1)->NickName.Value, "Alex"_L1);

    // Without a current player there is nobody to refresh, and the request throws instead of
    // returning false.
    user->SetCurrentPlayer(nullptr);
    EXPECT_THROW(Fetch<UpdateCurrentPlayer>(countries), domain::NoCurrentPlayer);
}

TEST_F(PlayerRequests, ALateRefreshDoesNotUndoASwitchOfPlayer)
{
    const QString operation = u"UpdateCurrentPlayer"_s;
    sandbox.Hold(operation);
    const auto refresh = requests::FetchAsync(std::make_shared<UpdateCurrentPlayer>(countries));
    // Switching is allowed only once the request has arrived; otherwise the refresh might already
    // be for player 2 and the test would prove nothing.
    WaitUntil([&] { return sandbox.CountReceived(operation) == 1; });

    user->SetCurrentPlayer(user->FindPlayer(2));
    sandbox.Release();
    Await(refresh);

    // The late answer is about player 1 and must not bring that player back.
    EXPECT_EQ(user->CurrentPlayer()->ID, 2);
}

} // namespace
} // namespace kemu::test
