#pragma once

#include "domain/account/ICountriesRepository.h"
#include "foundation/localization/Locale.h"

namespace kemu::usecases {

/// The language and the country to offer a newcomer, going by the device's culture.
class SelectDefaultLanguageUseCase : public std::enable_shared_from_this<SelectDefaultLanguageUseCase>
{
public:
    explicit SelectDefaultLanguageUseCase(domain::CountriesRepositoryPtr countriesRepository)
        : _countriesRepository(std::move(countriesRepository))
    {}

    /// The device's culture, such as "ja-JP".
    static QString GetDeviceLanguageSetting();

    /// The first locale on offer when none is the device's.
    static Locale GetDeviceLocaleSetting();

    /// The country of the device's language, or else the United States.
    Task<domain::Country> GetCountryFromDeviceLanguage();

private:
    domain::CountriesRepositoryPtr _countriesRepository;
};

} // namespace kemu::usecases
