/*
 * Lets the sign-in code ask for countries without knowing where they come from; both loads are
 * asynchronous and hand over a list of their own.
 */
#pragma once

#include "domain/account/Country.h"
#include "platform/Task.h"

#include <memory>
#include <vector>

namespace kemu::domain {

class ICountriesRepository
{
public:
    virtual ~ICountriesRepository() = default;

    virtual Task<std::vector<Country>> LoadAllCountriesAsync() = 0;
    /// The countries whose code is in `CountryCodes::Supported`.
    virtual Task<std::vector<Country>> LoadAllSupportedCountriesAsync() = 0;
};

using CountriesRepositoryPtr = std::shared_ptr<ICountriesRepository>;

} // namespace kemu::domain
