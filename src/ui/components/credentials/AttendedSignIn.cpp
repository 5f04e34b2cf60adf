/*
 * Awaits the sign-in use case and replaces one failure, a live channel that cannot connect, after
 * logging it; other exceptions reach the caller unchanged.
 */
#include "ui/components/credentials/AttendedSignIn.h"

#include "application/Errors.h"
#include "live/Exceptions.h"
#include "platform/Console.h"
#include "usecases/account/SignIn.h"

namespace kemu::ui {

Task<domain::UserPtr> AttendedSignInAsync(domain::UserSessionPtr session)
{
    try {
        // Awaited inside the try, because a failure of the task surfaces at co_await.
        co_return co_await usecases::SignInAsync(session);
    } catch (const live::WSConnectionCanNotEstablished&) {
        Console::LogException(std::current_exception());
        throw application::NetworkConnectionWasBroken();
    }
}

} // namespace kemu::ui
