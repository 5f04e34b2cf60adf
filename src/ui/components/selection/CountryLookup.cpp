/*
 * Looks up a country by its code in a list that loads asynchronously, and drops a result that a
 * newer code has overtaken. `Bind` cancels the last load and clears the country before it starts
 * another, so an old country never shows beside a new code.
 */
#include "ui/components/selection/CountryLookup.h"

#include "application/Errors.h"
#include "storage/CSVCountriesRepository.h"

#include <algorithm>

namespace kemu::ui {

void CountryLookup::Bind(const QString& code)
{
    if (!Assign(_code, code)) {
        return;
    }
    emit codeChanged();
    _latestLoad.Cancel();
    SetCountry({});
    if (!code.isEmpty()) {
        Forget(Find(code, _latestLoad.Begin()));
    }
}

// Takes the code by value, because the coroutine goes on after the caller's reference may have
// ended.
Task<> CountryLookup::Find(QString code, LatestLoad::Ticket load)
{
    const auto repository = storage::CSVCountriesRepository::Create();
    const auto countries = co_await repository->LoadAllCountriesAsync();
    // Also false once the layout has destroyed this object.
    if (!load.IsLatest()) {
        co_return;
    }
    const auto country = std::ranges::find(countries, code, &domain::Country::ShortenedTo2Name);
    if (country == countries.end()) {
        throw application::LoadCountryFailed();
    }
    SetCountry({*country});
}

} // namespace kemu::ui
