#pragma once

#include "platform/Text.h"

#include <any>
#include <concepts>

namespace kemu::ui {

/// Marks a record as the parameter of a panel.
struct IPanelParam
{};

/// A record that names the panel it opens, as `static constexpr auto PanelName = "PanelX"_L1;`, so that the
/// panel can be opened by its record alone.
template <typename T>
concept NamedPanelParam =
    std::derived_from<T, IPanelParam> && std::convertible_to<decltype(T::PanelName), QLatin1StringView>;

/// The parameter of an opening that gives none.
struct NullParam : IPanelParam
{
    static QString ToString() { return u"no param"_s; }
};

/// Any panel's parameter, held by value.
class PanelParam
{
public:
    PanelParam() = default;

    template <std::derived_from<IPanelParam> Param>
    PanelParam(Param param) : _value(std::move(param)) // NOLINT(google-explicit-constructor)
    {}

    /// The parameter if it is a `Param`, else null.
    template <std::derived_from<IPanelParam> Param>
    const Param* As() const
    {
        return std::any_cast<Param>(&_value);
    }

private:
    std::any _value = NullParam();
};

} // namespace kemu::ui
