#pragma once

#include "application/Errors.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

/// A panel was opened with another parameter than its own.
class InvalidPanelParameter final : public application::ApplicationError
{
public:
    QString ErrorMessageLocalizeKey() const override { return LocalizeKey::Error::SystemError; }
};

/// The parameter as a `Param`, valid as long as `param` is. Throws `InvalidPanelParameter`.
template <std::derived_from<IPanelParam> Param>
const Param& RequireParam(const PanelParam& param)
{
    const auto* own = param.As<Param>();
    if (own == nullptr) {
        throw InvalidPanelParameter();
    }
    return *own;
}

} // namespace kemu::ui
