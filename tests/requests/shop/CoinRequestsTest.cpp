/*
 * Buys coins with generated store receipts and reads the purchase history back through a paged
 * list, then checks receipt parsing on its own. A credited purchase becomes a history entry, which
 * ties the two request families together. The paged list asks for more through a callback that
 * takes a cursor and builds a new request for the following page.
 */
#include "application/Errors.h"
#include "requests/shop/CoinHistoryRequests.h"
#include "requests/shop/ReceiptRequests.h"
#include "support/requests/Receipts.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using namespace requests;
using PlayStore = VerifyReceiptAndConfirmPurchaseKemuCoinAtPlayStore;
using AppStore = VerifyReceiptAndConfirmPurchaseKemuCoinAtAppStore;
using CoinRequests = SignedIn;

// The token is what tells one purchase from another. The second argument names a field to leave
// out, for the receipts that must be refused.
QString Receipt(const char* token, const char* without = "")
{
    return AndroidReceipt(u"KemuCoin55G"_s, QString::fromUtf8(token), without);
}

TEST_F(CoinRequests, AReceiptIsCreditedOnceAndLeadsThePagedHistory)
{
    const int id = user->UserId;
    EXPECT_EQ(Fetch<AppStore>(id, Receipt("one")), 55);
    EXPECT_EQ(Fetch<PlayStore>(id, Receipt("two")), 55);
    // The token "two" has already been credited one line above, so the same receipt must fail
    // instead of adding another 55.
    EXPECT_THROW(Fetch<PlayStore>(id, Receipt("two")), application::DuplicatePayment);

    // The id is captured by value, so the callback does not depend on this scope when the list
    // calls it for later pages.
    const auto list = Fetch<GetKemuCoinTransitionHistory>(id, 20, [id](std::optional<QString> cursor) {
        return FetchAsync(std::make_shared<GetKemuCoinTransitionHistoryNextPage>(id, 20, std::move(cursor)));
    });
    EXPECT_EQ(list->AllItems().size(), 20U);
    while (list->HasNextPage())
        Await(list->LoadNextAsync(true));

    const auto history = list->AllItems();
    // At 20 entries a page, more than 40 means that at least three pages were joined, so a cursor
    // was followed more than once.
    ASSERT_GT(history.size(), 40U);
    // The history runs from newest to oldest, which puts a purchase made just now at index 0.
    EXPECT_EQ(history[0].PurchasedItemAmount, 55);
    EXPECT_EQ(history[0].Status, domain::PurchaseStatus::Purchased);
    EXPECT_TRUE(std::ranges::is_sorted(history, std::greater(), &domain::KemuCoinPurchaseEvent::PurchasedAt));
    // Without a callback the list could not load further pages, and the request fails at once.
    EXPECT_THROW(Fetch<GetKemuCoinTransitionHistory>(id, 20, nullptr), application::SystemError);
}

TEST_F(CoinRequests, PagesGoByTheLastCursorAndAnEntryMayLackItsFigures)
{
    const int id = user->UserId;
    const auto page = [id](std::optional<QString> cursor) {
        return Fetch<GetKemuCoinTransitionHistoryNextPage>(id, 20, std::move(cursor));
    };
    const auto first = page(std::nullopt);
    EXPECT_EQ(sandbox.LastVariables(u"GetKemuCoinPurchaseHistory"_s)["input"].dump(),
              R"({"userId":1001,"args":{"first":20,"after":null}})");
    // The cursor of the last item on a page is what the next request sends as "after".
    const QString last = Require(first.Items.back().Cursor.Value);
    page(last);
    EXPECT_EQ(sandbox.LastVariables(u"GetKemuCoinPurchaseHistory"_s)["input"]["args"]["after"], last);

    sandbox.AnswerData(u"GetKemuCoinPurchaseHistory"_s, Json::parse(R"({"kemucoin_purchase_history": {
        "edges": [{"cursor": "c", "node": {"status": "Pending"}}],
        "pageInfo": {"hasNextPage": false}, "totalCount": 1}})"));
    // The node had a status and nothing else, so the remaining members must equal those of a
    // default event.
    EXPECT_EQ(page(std::nullopt).Items.at(0).Item,
              (domain::KemuCoinPurchaseEvent{.Status = domain::PurchaseStatus::Pending}));
}

TEST_F(CoinRequests, AnAppStorePayloadIsSentAsItIs)
{
    const QString receipt = Receipt("three");
    Fetch<AppStore>(user->UserId, receipt);
    // The value under Payload must go out unchanged, neither unpacked nor rebuilt.
    EXPECT_EQ(sandbox.LastVariables(u"PurchaseKemuCoinAtAppStore"_s)["data"]["receipt"],
              ParseJson(receipt.toUtf8())->at("Payload"));
}

// Needs no sandbox or sign-in, because the receipt is taken apart in the request's constructor and
// the exception comes from there.
TEST(Receipts, AMissingPartIsNamedAndNothingIsQuoted)
{
    const std::vector<std::pair<QString, const char*>> cases{
        {u"{}"_s, "Payload not exists in receipt. "},
        {uR"({"Payload": "{}"})"_s, "Payload.json not exists in receipt. "},
        {Receipt("secret", "productId"), "Payload.json.productId not exists in receipt. "},
        {Receipt("secret", "quantity"), "Payload.json.quantity not exists in receipt. "},
        {uR"({"Payload": "secret"})"_s, "The receipt is not a JSON object."},
    };
    // StrEq demands the complete message, so a text that quoted the "secret" from the receipt
    // would not match.
    for (const auto& [receipt, message] : cases)
        EXPECT_THAT([&] { PlayStore(1, receipt); },
                    testing::ThrowsMessage<Exception>(testing::StrEq(message)));
}

} // namespace
} // namespace kemu::test
