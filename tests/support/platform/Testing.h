/*
 * Gathers common includes and gives GoogleTest readable output for strings, bytes and times.
 * GoogleTest finds PrintTo by argument-dependent lookup, so each overload must stand in its type's
 * own namespace: global for Qt's types, kemu for DateTime.
 */
#pragma once

// What nearly every test needs.

#include "platform/DateTime.h"
#include "platform/Text.h"
#include "support/platform/ConsoleSpy.h"
#include "support/platform/Environment.h"
#include "support/platform/Waiting.h"

#include <gmock/gmock-matchers.h>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace kemu {

inline void PrintTo(const DateTime& time, std::ostream* out)
{
    *out << time.ToString(u"yyyy-MM-dd HH:mm:ss.zzz");
}

} // namespace kemu
