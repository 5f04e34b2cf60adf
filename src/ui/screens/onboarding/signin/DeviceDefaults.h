#pragma once

#include "domain/account/Country.h"
#include "domain/account/Locale.h"
#include "platform/Task.h"

#include <optional>

namespace kemu::ui {

/// The country and the language that the device suggests for a new session.
struct DeviceDefaults
{
    domain::Country Country;
    domain::LocalizeLocale Locale;

    /// Also switches the app's texts to that language. A failure goes to the log handler and gives none.
    static Task<std::optional<DeviceDefaults>> AdoptAsync();
};

/// The language that the app's texts are in.
domain::LocalizeLocale SelectedLanguage();

} // namespace kemu::ui
