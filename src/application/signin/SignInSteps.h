#pragma once

#include "domain/account/User.h"

/// Steps that signing in, signing up and changing the language have in common.
namespace kemu::application::SignInSteps {

/// Throws `InvalidOperation` when the app has no such locale.
void SelectLanguage(const domain::LocalizeLocale& language);

/// Makes the user the signed-in one, in the user's language. A player in use stays current.
void AdoptUser(const domain::UserPtr& user);

/// Switches to the player stored as current; forgets one that is not the user's.
void RestoreCurrentPlayer(const domain::User& user);

} // namespace kemu::application::SignInSteps
