#pragma once

#include "foundation/localization/Locale.h"

#include <QMap>
#include <QString>

namespace kemu {

/// The texts of one table, by key.
using StringTable = QMap<QString, QString>;

/// Every text of one locale.
struct StringTables
{
    QMap<QString, StringTable> ByName;

    /// Reads the locale's file from the assets. Safe on any thread.
    static StringTables Load(const Locale& locale);
};

} // namespace kemu
