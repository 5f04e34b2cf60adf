#pragma once

#include "foundation/localization/LocalizedString.h"
#include "platform/Exception.h"
#include "platform/Task.h"

#include <optional>

namespace kemu {

class ValueNotFoundInTable : public Exception
{
public:
    ValueNotFoundInTable(const QString& value, const QString& cultureName);
};

namespace StringTableHelper {

/// The first entry whose text is exactly `value` in the culture's tables ("en-US" when none is given),
/// going through tables and keys in alphabetical order. Fails with `ValueNotFoundInTable`.
Task<LocalizedString> FindTableNameAndKeyFromValue(QString value, std::optional<QString> cultureName = {});

} // namespace StringTableHelper
} // namespace kemu
