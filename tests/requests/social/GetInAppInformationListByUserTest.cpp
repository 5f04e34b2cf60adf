/*
 * Fetches the news banners for the signed-in user and checks links, pictures and the handling of
 * incomplete entries. An entry lacking its picture is dropped quietly, whereas a broken list or
 * entry fails the whole request.
 */
#include "requests/social/GetInAppInformationListByUser.h"

#include "application/Errors.h"
#include "platform/Http.h"
#include "support/requests/SignedIn.h"

#include <QImage>

namespace kemu::test {
namespace {

using requests::GetInAppInformationListByUser;
using NewsRequest = SignedIn;

constexpr auto Root = "get_in_app_information_list_by_user";

TEST_F(NewsRequest, GivesBannersWithAndWithoutALink)
{
    const auto news = Fetch<GetInAppInformationListByUser>();
    EXPECT_EQ(sandbox.LastVariables(u"GetInAppInformationListByUser"_s).dump(),
              R"({"input":{"userId":1001,"app":"KemuPlayer"}})");
    ASSERT_EQ(news.size(), 5U);
    EXPECT_EQ(news[0].Url, u"https://example.com/news/world-cup"_s);
    // A banner without a link stays in the list and has an empty Url.
    EXPECT_TRUE(news[2].Url.isEmpty());
    EXPECT_EQ(QImage::fromData(Await(Http::GetAsync(QUrl(news[0].NewsImageUrl))).Body).size(),
              QSize(800, 400));
}

TEST_F(NewsRequest, LeavesOutAnAbsentPictureButNotAnEmptyOne)
{
    // Entry 1 has no imageUrl key and is left out. Entry 2 has the key with an empty text, which
    // counts as present, so one item with id 2 remains.
    sandbox.AnswerData(
        {}, {{Root, Json::parse(R"([{"id": 1, "content": {}}, {"id": 2, "content": {"imageUrl": ""}}])")}});
    const auto news = Fetch<GetInAppInformationListByUser>();
    ASSERT_EQ(news.size(), 1U);
    EXPECT_EQ(news[0].Id, 2);

    // An entry without any content is an error, unlike one whose content merely lacks a picture.
    for (const char* list : {"null", "[null]", R"([{"id": 1}])"}) {
        sandbox.AnswerData({}, {{Root, Json::parse(list)}});
        EXPECT_THROW(Fetch<GetInAppInformationListByUser>(), application::SystemError) << list;
    }
}

} // namespace
} // namespace kemu::test
