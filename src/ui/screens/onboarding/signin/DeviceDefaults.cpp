#include "ui/screens/onboarding/signin/DeviceDefaults.h"

#include "foundation/localization/LocalizationSettings.h"
#include "platform/Console.h"
#include "storage/CSVCountriesRepository.h"
#include "usecases/account/SelectDefaultLanguageUseCase.h"

namespace kemu::ui {

Task<std::optional<DeviceDefaults>> DeviceDefaults::AdoptAsync()
{
    using usecases::SelectDefaultLanguageUseCase;

    try {
        SelectDefaultLanguageUseCase useCase(storage::CSVCountriesRepository::Create());
        domain::Country country = co_await useCase.GetCountryFromDeviceLanguage();
        LocalizationSettings::SelectLocale(SelectDefaultLanguageUseCase::GetDeviceLocaleSetting());
        co_return DeviceDefaults{.Country = std::move(country), .Locale = SelectedLanguage()};
    } catch (...) {
        Console::LogException(std::current_exception());
        co_return std::nullopt;
    }
}

domain::LocalizeLocale SelectedLanguage()
{
    return domain::LocalizeLocale::FromLocaleText(LocalizationSettings::SelectedLocale().Code);
}

} // namespace kemu::ui
