/*
 * Captures a failure's text, cause and return addresses while it is constructed, and turns the
 * addresses into text only when a trace is asked for. The free functions accept an exception
 * pointer of unknown type, look inside with `ExceptionAs` and fall back to a fixed name or an
 * empty string when the type does not fit.
 */
#include "platform/Exception.h"

#include "platform/Text.h"

#include <QStringList>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace kemu {

namespace {

constexpr int MaxCallers = 24;

std::vector<void*> CurrentCallers()
{
    std::vector<void*> callers(MaxCallers);
    // `backtrace` returns how many entries it filled; the rest of the buffer is cut off.
    callers.resize(static_cast<std::size_t>(backtrace(callers.data(), MaxCallers)));
    return callers;
}

} // namespace

Exception::Exception(QString message, std::exception_ptr cause)
    : _message(std::move(message))
    , _utf8Message(_message.toUtf8())
    , _cause(std::move(cause))
    , _callers(CurrentCallers())
{}

QString Exception::StackTrace() const
{
    QStringList lines;
    for (void* caller : _callers) {
        Dl_info module{};
        if (dladdr(caller, &module) == 0 || !module.dli_fname)
            continue;
        // Offsets from the load base stay the same wherever the module is loaded: base 0x7f0000
        // and caller 0x7f1234 give "+0x1234".
        const auto offset = reinterpret_cast<quintptr>(caller) - reinterpret_cast<quintptr>(module.dli_fbase);
        lines << u"%1+0x%2"_s.arg(QString::fromLocal8Bit(module.dli_fname).section(u'/', -1),
                                  QString::number(offset, 16));
    }
    return lines.join(u'\n');
}

OperationCanceled::OperationCanceled() : Exception(u"The operation was canceled."_s) {}

QString ExceptionName(const std::exception_ptr& failure)
{
    const auto* error = ExceptionAs<std::exception>(failure);
    if (!error)
        return u"UnknownException"_s;
    const char* mangled = typeid(*error).name();
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
    // Template arguments go first, as they may hold "::" too. "kemu::HttpError" becomes
    // "HttpError".
    return QString::fromLatin1(name ? name.get() : mangled).section(u'<', 0, 0).section("::"_L1, -1);
}

QString ExceptionMessage(const std::exception_ptr& failure)
{
    const auto* error = ExceptionAs<std::exception>(failure);
    return error ? QString::fromUtf8(error->what()) : QString();
}

QString ExceptionStackTrace(const std::exception_ptr& failure)
{
    const auto* error = ExceptionAs<Exception>(failure);
    return error ? error->StackTrace() : QString();
}

} // namespace kemu
