/*
 * Fetches query documents by operation, from the cache or else from the stored assets, and loads
 * the Preference that says where those assets are. Some tests take the asset away for a while to
 * see whether a load really reads it.
 */
#include "graphql/QueryFetcher.h"

#include "FailureOf.h"
#include "graphql/APIName.h"
#include "graphql/Exceptions.h"
#include "graphql/QueryCache.h"

#include <QScopeGuard>

// Qt's resource macros work only outside namespaces.
static auto HidePreferenceAsset()
{
    // Unregisters the embedded resource until the returned guard is destroyed. The caller must
    // keep the guard in a variable, or the resource is back at once.
    Q_CLEANUP_RESOURCE(GraphQLClientForBrolt);
    return qScopeGuard([] { Q_INIT_RESOURCE(GraphQLClientForBrolt); });
}

namespace kemu::graphql {
namespace {

using test::Await;
using testing::HasSubstr;

TEST(QueryFetcher, ReadsTheStoredDocumentUnlessOneIsCached)
{
    const QueryFetcher fetcher = Await(QueryFetcher::CreateAsync());
    EXPECT_TRUE(
        Await(fetcher.GetQueryAsync(APIName::AppVersionCheck)).startsWith(u"query KemuPlayerAppVersion("));
    // Reading a stored document does not put it into the cache.
    EXPECT_THROW(QueryCache::Instance().GetQuery(APIName::AppVersionCheck), NoQueryInCache);

    QueryCache::Instance().Upsert(APIName::AppVersionCheck, u"first"_s);
    // Both spellings are the same key, so the second text replaces the first.
    QueryCache::Instance().Upsert(APIName::API_AppVersionCheck(), u"second"_s);
    EXPECT_EQ(Await(fetcher.GetQueryAsync(APIName::AppVersionCheck)), u"second"_s);
}

TEST(QueryFetcher, AMissingDocumentIsNamedByItsAddress)
{
    const QueryFetcher fetcher(Read<Ref<Preference>>({{"queryAddressPrefix", "Elsewhere/"}}));

    const auto failure =
        test::FailureOf<LoadQueryAssetFailed>([&] { Await(fetcher.GetQueryAsync(APIName::FriendList)); });

    // The address is prefix, slash and name, so a prefix that ends in a slash gives two.
    EXPECT_EQ(failure.Message(), u"Load Query failed. address:Elsewhere//FriendList"_s);
}

TEST(Preference, IsLoadedOnce)
{
    const auto first = Await(Preference::LoadAsync());
    const auto hidden = HidePreferenceAsset();

    // With the asset hidden, this can succeed only from the copy kept by the first load.
    EXPECT_EQ(Preference::Load(), first);
    EXPECT_EQ(Preference::Instance(), first);
}

TEST(Preference, AFailedLoadIsLoggedAndTriedAgain)
{
    {
        // The inner scope brings the asset back before the second attempt.
        const auto hidden = HidePreferenceAsset();
        EXPECT_THROW(Await(QueryFetcher::CreateAsync()), NoPreferenceFound);
    }
    EXPECT_THAT(test::ConsoleText().toStdString(),
                HasSubstr("[Error] [<color=green>GraphQLClient</color>]Load Preference Failed. cause=>"));
    // Instance does not load by itself, and the failure left nothing behind.
    EXPECT_EQ(Preference::Instance(), nullptr);
    EXPECT_NE(Preference::Load(), nullptr);
}

} // namespace
} // namespace kemu::graphql
