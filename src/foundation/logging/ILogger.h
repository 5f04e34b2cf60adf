#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace kemu {

enum class LogLevel
{
    Debug = 0,
    Info = 1,
    Warn = 2,
    Error = 3,
};

/// What stands behind `Log`. An implementation is called from any thread. An empty label is no label.
class ILogger
{
public:
    virtual ~ILogger() = default;

    virtual void d(const QString& message, const QString& label, std::optional<QColor> color) = 0;
    virtual void i(const QString& message, const QString& label, std::optional<QColor> color) = 0;
    virtual void w(const QString& message, const QString& label, std::optional<QColor> color) = 0;
    virtual void e(const QString& message, const QString& label, std::optional<QColor> color) = 0;
};

} // namespace kemu
