#pragma once

#include "domain/account/UserSession.h"
#include "ui/navigation/PanelParam.h"

#include <optional>

namespace kemu::ui {

struct SignInParam : IPanelParam
{
    std::optional<domain::EmailAddress> EmailAddress = std::nullopt;
    std::optional<domain::UserPassword> Password = std::nullopt;
    domain::LocalizeLocale Locale = domain::LocalizeLocale::EnglishLocale();
    domain::LocalizeCountry Country = {};
};

/// The language and the country of the account to be created.
struct SignUpParam : IPanelParam
{
    domain::LocalizeLocale Locale = domain::LocalizeLocale::EnglishLocale();
    domain::LocalizeCountry Country = {};
};

struct CodeInputParam : IPanelParam
{
    /// The account to verify.
    domain::UserSessionPtr Session = nullptr;
};

} // namespace kemu::ui
