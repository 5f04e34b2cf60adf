#include "requests/account/SignUpRequests.h"

#include "graphql/responses/CheckKemuIdDuplicationResponse.h"
#include "graphql/responses/ResendActivationEmailResponse.h"
#include "graphql/responses/SignUpResponse.h"
#include "graphql/responses/VerifyEmailResponse.h"
#include "requests/mappers/UserMapper.h"

namespace kemu::requests {

Json SignUp::args() const
{
    const domain::UserSession& session = Require(_session);
    const QString& country = session.Country.ShortenedTo2Name;
    return Input({
        {"email", session.EmailAddress.Value()},
        {"password", session.Password.Value()},
        {"country_code", country.isEmpty() ? u"unknown"_s : country},
        {"language_code", session.Locale.LocaleShortenedTo2Name},
    });
}

Task<domain::UserPtr> SignUp::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::SignUpResponse>(APIName::SignUp, token);
    co_return GraphQLTypeMapper::ToDomainModel(Require(answer.register_by_email), _session);
}

Json VerifyEmail::args() const
{
    return Input({{"email", _email.Value()}, {"verificationCode", _verificationCode}});
}

Task<bool> VerifyEmail::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::VerifyEmailResponse>(APIName::VerifyEmail, token);
    co_return answer.verify_email == GraphQLTypes::SuccessResponse::success;
}

Json ResendActivationEmail::args() const
{
    return Input({{"email", _email.Value()}});
}

Task<bool> ResendActivationEmail::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::ResendActivationEmailResponse>(APIName::ResendActivationEmail, token);
    co_return answer.success.value_or(answer.resend_activation_email &&
                                      answer.resend_activation_email->isSuccess);
}

Json CheckKemuIDDuplication::args() const
{
    return Input({{"kemu_id", _kemuId}});
}

Task<bool> CheckKemuIDDuplication::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::CheckKemuIdDuplicationResponse>(APIName::CheckKemuIdDuplication, token);
    co_return Require(answer.check_kemu_id_duplication) == "success"_L1;
}

} // namespace kemu::requests
