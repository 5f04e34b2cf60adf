/*
 * Asks for the in-app information meant for the signed-in user and this app, and turns the entries
 * that have a picture into news. The user is read from ApplicationMemoryCache, so someone has to
 * be signed in.
 */
#include "requests/social/GetInAppInformationListByUser.h"

#include "application/ApplicationMemoryCache.h"
#include "graphql/responses/NewsResponse.h"
#include "graphql/types/App.h"
#include "graphql/types/InAppInformationContent.h"

namespace kemu::requests {

Json GetInAppInformationListByUser::args() const
{
    return Input({{"userId", application::ApplicationMemoryCache::LoginUser()->UserId},
                  {"app", graphql::NameOf(GraphQLTypes::App::KemuPlayer)}});
}

Task<std::vector<domain::News>> GetInAppInformationListByUser::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::NewsResponse>(APIName::GetInAppInformationListByUser, token);
    Response news;
    for (const auto& entry : Require(answer.get_in_app_information_list_by_user)) {
        // An entry or its content being absent is handled by Require(), unlike an absent picture,
        // which just skips the entry. The check on the entry also covers the use of its id below.
        const auto& content = Require(Require(entry).content);
        if (content.imageUrl)
            news.emplace_back(entry->id, content.imageUrl, content.webLinkUrl);
    }
    co_return news;
}

} // namespace kemu::requests
