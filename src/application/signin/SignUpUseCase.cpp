/*
 * Registers an account and makes it the signed-in one on this device.
 */
#include "application/signin/SignUpUseCase.h"

#include "application/SettingKeys.h"
#include "application/signin/SignInSteps.h"
#include "platform/SettingsStore.h"

namespace kemu::application {

Task<domain::UserPtr> SignUpUseCase::SignUpAsync(RequestPtr<domain::UserPtr> signUpRequest,
                                                 std::stop_token token)
{
    const auto user = co_await SimpleFetchUseCase(_repository).FetchAsync(signUpRequest, token);
    _repository->Save(user->UserId, user->Session);
    SettingsStore::Instance().SetInt(SettingKeys::IS_FIRST_SIGN_IN, 0);
    // Adopting has to come first, because restoring the player searches the signed-in user's
    // players. With no channel held, the switch starts no heart-beat.
    SignInSteps::AdoptUser(user);
    SignInSteps::RestoreCurrentPlayer(*user);
    co_return user;
}

} // namespace kemu::application
