#pragma once

#include "platform/Text.h"

#include <any>
#include <concepts>

namespace kemu::ui {

/// Marks a record as the parameter of a panel.
struct IPanelParam
{};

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
