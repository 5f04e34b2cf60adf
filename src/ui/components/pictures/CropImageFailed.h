#pragma once

#include "platform/Exception.h"
#include "platform/Text.h"

namespace kemu::ui {

/// The user abandoned a crop, or it could not be made.
class CropImageFailed final : public Exception
{
public:
    explicit CropImageFailed(std::exception_ptr cause = {})
        : Exception(u"CropImageFailed"_s, std::move(cause))
    {}
    explicit CropImageFailed(QString message, std::exception_ptr cause = {})
        : Exception(std::move(message), std::move(cause))
    {}
};

} // namespace kemu::ui
