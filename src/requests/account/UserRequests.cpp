#include "requests/account/UserRequests.h"

#include "application/ApplicationMemoryCache.h"
#include "domain/Exceptions.h"
#include "graphql/responses/DeleteUserCheckResponse.h"
#include "graphql/responses/DeleteUserResponse.h"
#include "graphql/responses/GetUserCoinResponse.h"
#include "graphql/responses/UpdateUserResponse.h"
#include "graphql/types/PlayerDeletionBlockingTournamentResources.h"
#include "graphql/types/UserDeletionBlockingResources.h"
#include "requests/mappers/UserMapper.h"
#include "storage/PpUserSessionRepository.h"

namespace kemu::requests {

namespace {

Json UserUpdate(int userId, const QString& country, const domain::LocalizeLocale& language)
{
    return {{"data",
             {{"user_id", userId},
              {"country_code", country},
              {"language_code", language.LocaleShortenedTo2Name}}}};
}

/// A change of language sends the session's country along, so no session may keep the old one.
void RememberCountry(int userId, const domain::LocalizeCountry& country)
{
    namespace memory = application::ApplicationMemoryCache;
    if (memory::ExistLoginUser() && memory::LoginUser()->UserId == userId)
        Require(memory::LoginUser()->Session).SetNewCountry(country);

    storage::PpUserSessionRepository repository;
    if (repository.HasData() && repository.Get().UserId == userId) {
        const domain::UserSessionPtr stored = repository.Get().UserSession;
        stored->SetNewCountry(country);
        repository.Save(userId, stored);
    }
}

template <typename T>
bool HasEntries(const graphql::List<T>& list)
{
    return list && !list->empty();
}

[[noreturn]] void ThrowRefusal(const GraphQLTypes::UserDeletionBlockingResources& blockers)
{
    if (HasEntries(blockers.onlineMatch))
        throw domain::InProgressOnlineMatch();
    if (HasEntries(blockers.tournament)) {
        const auto& first = Require(blockers.tournament->front());
        if (HasEntries(first.organizingTournamentBaseIds))
            throw domain::HostingTournament();
        if (HasEntries(first.notFinishedEntryTournamentBaseIds))
            throw domain::EnterTournamentMatch();
    }
    throw Exception(u"User statu canBeDeleted"_s);
}

} // namespace

Json GetUserCoin::args() const
{
    return {{"id", _userId}};
}

Task<int> GetUserCoin::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::GetUserCoinResponse>(APIName::GetUserCoin, token);
    co_return Require(answer.user).coin_balance.value_or(0);
}

Json UpdateUserLanguage::args() const
{
    return UserUpdate(_userId, Require(_session).Country.ShortenedTo2Name, _locale);
}

Task<domain::UserPtr> UpdateUserLanguage::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::UpdateUserResponse>(APIName::UpdateLanguage, token);
    co_return GraphQLTypeMapper::ToDomainModel(Require(answer.update_user), _session);
}

Json UpdateUserFlag::args() const
{
    return UserUpdate(_userId, _country.ShortenedTo2Name, Require(_session).Locale);
}

Task<domain::UserPtr> UpdateUserFlag::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::UpdateUserResponse>(APIName::UpdateUserFlag, token);
    const auto user = GraphQLTypeMapper::ToDomainModel(Require(answer.update_user), _session);
    RememberCountry(_userId, _session->Country);
    co_return user;
}

Json DeleteAccount::args() const
{
    return {{"userId", Require(_user).UserId}};
}

Task<bool> DeleteAccount::CallAPIAction(std::stop_token token)
{
    const auto check = co_await PostAsync<graphql::DeleteUserCheckResponse>(APIName::DeleteUserCheck, token);
    if (const auto& verdict = Require(check.check_if_user_can_be_deleted); !verdict.canBeDeleted)
        ThrowRefusal(Require(verdict.blockingResources));

    const auto answer =
        co_await PostAsync<graphql::DeleteUserResponse>(APIName::DeleteUser, Input(args()), token);
    co_return Require(answer.delete_user).isSuccess;
}

} // namespace kemu::requests
