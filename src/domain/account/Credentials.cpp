/*
 * Checks mail addresses and passwords on construction, so that an object that exists holds an
 * accepted value.
 */
#include "domain/account/Credentials.h"

#include "domain/Exceptions.h"

#include <algorithm>

namespace kemu::domain {

namespace {

bool IsLetter(QChar character)
{
    // The limit of 0x80 keeps to ASCII; isLetter alone would also accept letters such as é.
    return character.unicode() < 0x80 && character.isLetter();
}

bool IsLetterOrDigit(QChar character)
{
    return character.unicode() < 0x80 && character.isLetterOrNumber();
}

bool ConsistsOfLettersDigitsOr(QStringView text, QStringView signs)
{
    return !text.isEmpty() && std::ranges::all_of(text, [signs](QChar character) {
        return IsLetterOrDigit(character) || signs.contains(character);
    });
}

bool IsHostLabel(QStringView label)
{
    // The first check refuses an empty label, which makes front() valid. A hyphen may not lead.
    return ConsistsOfLettersDigitsOr(label, u"-") && IsLetterOrDigit(label.front());
}

// A scan, not a regular expression: the usual pattern backtracks exponentially on a long host.
bool IsMailAddress(QStringView text)
{
    if (text.endsWith(u'\n'))
        text.chop(1);
    const auto at = text.indexOf(u'@');
    // The part before the first @ must not be empty. A second @ ends up in the host and is refused
    // there.
    if (at < 0 || !ConsistsOfLettersDigitsOr(text.first(at), u"_.+-"))
        return false;
    auto labels = text.sliced(at + 1).split(u'.');
    const QStringView topLevel = labels.takeLast();
    return !labels.isEmpty() && std::ranges::all_of(labels, IsHostLabel) && topLevel.size() >= 2 &&
           std::ranges::all_of(topLevel, IsLetter);
}

} // namespace

EmailAddress::EmailAddress(QString value) : _value(std::move(value))
{
    if (!IsMailAddress(_value))
        throw InvalidMailAddress(_value);
}

UserPassword::UserPassword(QString value) : _value(std::move(value))
{
    if (_value.size() < MinLength || _value.size() > MaxLength)
        throw InvalidPassword(_value);
}

} // namespace kemu::domain
