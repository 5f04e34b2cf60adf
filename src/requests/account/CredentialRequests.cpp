#include "requests/account/CredentialRequests.h"

#include "graphql/responses/ConfirmPasswordReponse.h"
#include "graphql/responses/RequestChangeEmailResponse.h"
#include "graphql/responses/ResendChangeEmailResponse.h"
#include "graphql/responses/ResetPasswordResponse.h"
#include "graphql/responses/VerifyChangeEmailResponse.h"

namespace kemu::requests {

Json ResetPassword::args() const
{
    return Input({{"email", _email.Value()}});
}

Task<bool> ResetPassword::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::ResetPasswordResponse>(APIName::ResetPassword, token);
    co_return Require(answer.reset_password).isSuccess;
}

Json ConfirmPassword::args() const
{
    return {{"data",
             {
                 {"email", _email.Value()},
                 {"verificationCode", _verificationCode},
                 {"newPassword", _userPwd.Value()},
             }}};
}

Task<bool> ConfirmPassword::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::ConfirmPasswordReponse>(APIName::ConfirmPassword, token);
    co_return Require(answer.confirm_password).isSuccess;
}

Json RequestChangeEmail::args() const
{
    const domain::UserSession& session = Require(_userSession);
    return Input({
        {"newEmail", _email.Value()},
        {"password", session.Password.Value()},
        {"language_code", session.Locale.LocaleShortenedTo2Name},
    });
}

Task<bool> RequestChangeEmail::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::RequestChangeEmailResponse>(APIName::RequestChangeEmail, token);
    co_return answer.request_change_email == GraphQLTypes::SuccessResponse::success;
}

Json ResendChangeEmail::args() const
{
    return Input({{"newEmail", _email.Value()}});
}

Task<bool> ResendChangeEmail::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::ResendChangeEmailResponse>(APIName::ResendChangeEmail, token);
    co_return answer.resend_change_email == GraphQLTypes::SuccessResponse::success;
}

Json VerifyChangeEmail::args() const
{
    return Input({
        {"oldEmail", _oldEmail.Value()},
        {"verificationCode", _verificationCode},
        {"newEmail", _newEmail.Value()},
        {"password", _userPwd.Value()},
    });
}

Task<bool> VerifyChangeEmail::CallAPIAction(std::stop_token token)
{
    co_await PostAsync<graphql::VerifyChangeEmailResponse>(APIName::VerifyChangeEmail, token);
    co_return true;
}

} // namespace kemu::requests
