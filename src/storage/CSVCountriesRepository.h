#pragma once

#include "domain/account/ICountriesRepository.h"

#include <QHash>

namespace kemu::storage {

/// The countries among the app's assets, read once for the process and shared by all instances.
/// A load that fails does so with `LoadCountryFailed`, and the next one starts over.
class CSVCountriesRepository final : public domain::ICountriesRepository
{
public:
    static std::shared_ptr<CSVCountriesRepository> Create()
    {
        return std::make_shared<CSVCountriesRepository>();
    }

    Task<std::vector<domain::Country>> LoadAllCountriesAsync() override;
    Task<std::vector<domain::Country>> LoadAllSupportedCountriesAsync() override;

    /// The rows, without flags. A line that has not four fields is skipped with a warning; a code
    /// that is no integer throws `FormatError`.
    static std::vector<domain::Country> ParseCSV(const QString& text);

    /// The rows with their flags, by two-letter code. One without is left out with a warning.
    static std::vector<domain::Country> WithFlags(std::vector<domain::Country> rows,
                                                  const QHash<QString, QImage>& flags);
};

} // namespace kemu::storage
