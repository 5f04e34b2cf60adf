/*
 * Declares value types that check their text once, in the constructor, and offer no setter.
 */
#pragma once

#include <QString>

namespace kemu::domain {

class EmailAddress
{
public:
    /// Throws `InvalidMailAddress`.
    explicit EmailAddress(QString value);

    const QString& Value() const { return _value; }

    // Compares the text as given, so a difference in case makes two addresses unequal.
    bool operator==(const EmailAddress&) const = default;

private:
    QString _value;
};

class UserPassword
{
public:
    // Both limits are inclusive and count UTF-16 units, so most emoji count as two.
    static constexpr int MinLength = 6;
    static constexpr int MaxLength = 15;

    /// Throws `InvalidPassword`.
    explicit UserPassword(QString value);

    const QString& Value() const { return _value; }

    bool operator==(const UserPassword&) const = default;

private:
    QString _value;
};

} // namespace kemu::domain
