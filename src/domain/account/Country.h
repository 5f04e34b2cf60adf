#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>

namespace kemu::domain {

/// A country's code is 1000 plus its ISO 3166-1 number.
namespace CountryCodes {

inline constexpr int UnitedStates = 1840;
inline constexpr int Japan = 1392;
inline constexpr int Spain = 1724;
inline constexpr int Italy = 1380;
inline constexpr int France = 1250;
inline constexpr int Germany = 1276;
inline constexpr int China = 1156;
inline constexpr int SouthKorea = 1410;

/// The countries whose language the app speaks.
inline constexpr std::array Supported{UnitedStates, Japan, Spain, Italy, France, Germany, China, SouthKorea};

} // namespace CountryCodes

/// A flag kept compressed until it is drawn: the list holds every country's flag, and a screen shows a few.
class CountryFlag
{
public:
    CountryFlag() = default;
    explicit CountryFlag(const QImage& image);

    bool IsNull() const { return _packed.isEmpty(); }
    /// Null for a null flag.
    QImage Image() const;

private:
    QSize _size;
    QImage::Format _format = QImage::Format_Invalid;
    QByteArray _packed;
};

/// One entry of the countries list.
struct Country
{
    int Code = 0;
    QString Name;
    QString ShortenedTo3Name;
    QString ShortenedTo2Name;
    /// Null when the list has no flag for the country.
    CountryFlag Flag;

    QImage FlagImage() const { return Flag.Image(); }

    bool IsUs() const { return Code == CountryCodes::UnitedStates; }
    bool IsJp() const { return Code == CountryCodes::Japan; }
    bool IsEs() const { return Code == CountryCodes::Spain; }
    bool IsIt() const { return Code == CountryCodes::Italy; }
    bool IsFr() const { return Code == CountryCodes::France; }
    bool IsGe() const { return Code == CountryCodes::Germany; }
    bool IsCh() const { return Code == CountryCodes::China; }
    bool IsKo() const { return Code == CountryCodes::SouthKorea; }
};

} // namespace kemu::domain
