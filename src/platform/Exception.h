#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <vector>

namespace kemu {

/// The base of every failure that the app raises itself. Messages end up in logs and error reports,
/// so they never hold a secret.
class Exception : public std::exception
{
public:
    explicit Exception(QString message = {}, std::exception_ptr cause = {});

    const QString& Message() const { return _message; }
    std::exception_ptr Cause() const { return _cause; }

    /// The calls that led to the failure, one "module+offset" a line, ready for a symbolizer.
    QString StackTrace() const;

    const char* what() const noexcept override { return _utf8Message.constData(); }

private:
    QString _message;
    QByteArray _utf8Message;
    std::exception_ptr _cause;
    std::vector<void*> _callers;
};

class OperationCanceled : public Exception
{
public:
    OperationCanceled();
};

class InvalidOperation : public Exception
{
public:
    using Exception::Exception;
};

class ArgumentError : public Exception
{
public:
    using Exception::Exception;
};

class ArgumentOutOfRange : public ArgumentError
{
public:
    using ArgumentError::ArgumentError;
};

class NotSupported : public Exception
{
public:
    using Exception::Exception;
};

class FormatError : public Exception
{
public:
    using Exception::Exception;
};

class IoError : public Exception
{
public:
    using Exception::Exception;
};

class FileNotFound : public IoError
{
public:
    using IoError::IoError;
};

/// Something that had to be there was absent; see `Require`.
class MissingValue : public Exception
{
public:
    using Exception::Exception;
};

/// The failure's class name, without its namespaces.
QString ExceptionName(const std::exception_ptr& failure);
QString ExceptionMessage(const std::exception_ptr& failure);
QString ExceptionStackTrace(const std::exception_ptr& failure);

/// The failure as an `E`, or null when it is of another type. Valid while `failure` is held.
template <typename E>
const E* ExceptionAs(const std::exception_ptr& failure)
{
    if (!failure)
        return nullptr;
    try {
        std::rethrow_exception(failure);
    } catch (const E& match) {
        return &match;
    } catch (...) {
        return nullptr;
    }
}

} // namespace kemu
