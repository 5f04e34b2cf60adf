#pragma once

#include <QString>

namespace kemu::domain {

/// A player's public id, as entered or received: nothing is checked until `IsValid` is asked.
struct KemuID
{
    static constexpr int MinLength = 6;
    static constexpr int MaxLength = 16;

    QString Value;

    /// 6 to 16 ASCII letters, digits, underscores and hyphens.
    bool IsValid() const;

    bool operator==(const KemuID&) const = default;
};

struct NickName
{
    static constexpr int MaxDisplayLength = 16;

    QString Value;

    /// Not empty, and at most 16 wide, where anything but ASCII counts double.
    bool IsValid() const;

    bool operator==(const NickName&) const = default;
};

} // namespace kemu::domain
