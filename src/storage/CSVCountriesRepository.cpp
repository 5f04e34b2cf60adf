#include "storage/CSVCountriesRepository.h"

#include "application/Errors.h"
#include "foundation/logging/Log.h"
#include "platform/Assets.h"
#include "platform/Background.h"
#include "platform/Checked.h"
#include "platform/Json.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <algorithm>

namespace kemu::storage {

namespace {

using Countries = std::vector<domain::Country>;

struct Loaded
{
    std::optional<Countries> List;
};

/// The atlas is a picture with the flags in a grid, and an index that names them in reading order. The
/// flags look into the atlas, which must outlive them.
QHash<QString, QImage> FlagsIn(const QImage& atlas)
{
    const Json index = Require(ParseJson(Assets::Read(u"CountryFlags"_s)));
    const QSize size(index.at("width").get<int>(), index.at("height").get<int>());
    const int columns = index.at("columns").get<int>();
    const auto count = static_cast<int>(index.at("names").size());
    if (atlas.depth() != 32 || size.isEmpty() || columns <= 0 || atlas.width() < columns * size.width() ||
        atlas.height() < (count + columns - 1) / columns * size.height()) {
        throw FormatError(u"The flags' atlas does not match its index."_s);
    }

    QHash<QString, QImage> flags;
    for (int cell = 0; const Json& name : index.at("names")) {
        const QPoint corner(cell % columns * size.width(), cell / columns * size.height());
        const uchar* bits = atlas.constScanLine(corner.y()) + (static_cast<qsizetype>(corner.x()) * 4);
        flags.insert(name.get<QString>(),
                     QImage(bits, size.width(), size.height(), atlas.bytesPerLine(), atlas.format()));
        ++cell;
    }
    return flags;
}

Countries ReadCountries()
{
    try {
        const QImage atlas = QImage::fromData(Assets::Read(u"CountryFlags.png"_s));
        return CSVCountriesRepository::WithFlags(
            CSVCountriesRepository::ParseCSV(Assets::ReadText(u"country-code"_s)), FlagsIn(atlas));
    } catch (const std::exception&) {
        throw application::LoadCountryFailed();
    }
}

Task<Countries> LoadAll()
{
    if (!ProcessWide<Loaded>().List) {
        Countries list = co_await RunInBackground(&ReadCountries);
        ProcessWide<Loaded>().List = std::move(list);
    }
    co_return *ProcessWide<Loaded>().List;
}

} // namespace

Task<Countries> CSVCountriesRepository::LoadAllCountriesAsync()
{
    return LoadAll();
}

Task<Countries> CSVCountriesRepository::LoadAllSupportedCountriesAsync()
{
    Countries countries = co_await LoadAll();
    std::erase_if(countries, [](const domain::Country& country) {
        return std::ranges::count(domain::CountryCodes::Supported, country.Code) == 0;
    });
    co_return countries;
}

Countries CSVCountriesRepository::ParseCSV(const QString& text)
{
    Countries rows;
    for (const QString& line : text.split(u'\n')) {
        QStringList fields = line.split(u',');
        if (fields.size() != 4) {
            Log::w(u"Country data was invalid format. so skip. "_s + line);
            continue;
        }
        bool isInteger = false;
        const int code = fields[0].toInt(&isInteger);
        if (!isInteger)
            throw FormatError(u"A country's code is no integer."_s);
        rows.push_back({.Code = code,
                        .Name = fields[1],
                        .ShortenedTo3Name = fields[2].remove(u'\r'),
                        .ShortenedTo2Name = fields[3].remove(u'\r')});
    }
    return rows;
}

Countries CSVCountriesRepository::WithFlags(Countries rows, const QHash<QString, QImage>& flags)
{
    Countries countries;
    for (domain::Country& country : rows) {
        country.Flag = domain::CountryFlag(flags.value(country.ShortenedTo2Name));
        if (country.Flag.IsNull())
            Log::w(u"Flag image not found. "_s + country.ShortenedTo2Name);
        else
            countries.push_back(std::move(country));
    }
    return countries;
}

} // namespace kemu::storage
