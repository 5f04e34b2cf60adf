/*
 * Collects the parts of a line in one buffer that Build hands out and empties. All the work is in
 * the base class; the two builders at the end supply only a style of prefixes, label colour and
 * whether messages are coloured.
 */
#include "foundation/logging/LogStringBuilder.h"

#include "platform/Console.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace kemu {

LogStringBuilder::LogStringBuilder(const Style& style) : _style(style) {}

ILogStringBuilder& LogStringBuilder::AppendLogLevel(LogLevel level)
{
    // The level is used as an index into four prefixes, so a cast value such as 7 would read past
    // the array.
    if (level < LogLevel::Debug || level > LogLevel::Error)
        throw ArgumentOutOfRange(u"Unmatched log level %1."_s.arg(static_cast<int>(level)));
    _buffer += _style.Prefixes[static_cast<std::size_t>(level)];
    return *this;
}

ILogStringBuilder& LogStringBuilder::AppendColoredMessage(QColor color, const QString& message)
{
    if (!_style.ColorsMessages)
        return AppendMessage(message);
    // HexRgb leaves out the alpha channel: opaque or half-transparent red both give
    // "<color=#FF0000>text</color>".
    return AppendMessage(u"<color=%1>%2</color>"_s.arg(color.name(QColor::HexRgb).toUpper(), message));
}

ILogStringBuilder& LogStringBuilder::AppendMessage(const QString& message)
{
    _buffer += QStringView(message);
    return *this;
}

ILogStringBuilder& LogStringBuilder::AppendLabel(const QString& label)
{
    if (label.isEmpty())
        return *this;
    return AppendMessage(u"[<color=%1>%2</color>]"_s.arg(_style.LabelColor, label));
}

QString LogStringBuilder::Build()
{
    QString line;
    try {
        // A deep copy, so that the buffer keeps its storage for the next line.
        line = QStringView(_buffer).toString();
    } catch (...) {
        // Writes straight to the console: the logger's lock is held during Build, and going
        // through Log could lock it a second time. The caller then gets an empty line instead of
        // an exception.
        Console::Write(LogType::Warning,
                       u"Log build failed: "_s + ExceptionMessage(std::current_exception()));
    }
    // Runs after a failure too, or the old text would lead the next line.
    _buffer.truncate(0);
    return line;
}

NativeLogStringBuilder::NativeLogStringBuilder()
    : LogStringBuilder(
          {.Prefixes = {u"[Debug] ", u"[Info] ", u"[Warning] ", u"[Error] "}, .LabelColor = u"green"})
{}

BroltLogStringBuilder::BroltLogStringBuilder()
    : LogStringBuilder({
          .Prefixes = {u"<b><color=teal>[Debug]</color></b> ", u"<b><color=cyan>[Info]</color></b> ",
                       u"<b><color=yellow>[Warning]</color></b> ", u"<b><color=red>[Error]</color></b> "},
          .LabelColor = u"orange",
          .ColorsMessages = true,
      })
{}

} // namespace kemu
