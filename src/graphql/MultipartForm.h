/*
 * Gathers named parts and files in the order they are added, then yields the header value and the
 * body that belong together.
 */
#pragma once

#include <QByteArray>
#include <QString>

namespace kemu::graphql {

/// A multipart/form-data body with a random boundary of its own.
class MultipartForm
{
public:
    MultipartForm();

    void AddPart(const QString& name, const QByteArray& contentType, const QByteArray& content);
    void AddFile(const QString& name, const QString& fileName, const QByteArray& contentType,
                 const QByteArray& content);

    QByteArray ContentType() const;
    QByteArray Body() const;

private:
    void Append(const QByteArray& disposition, const QByteArray& contentType, const QByteArray& content);

    QByteArray _boundary;
    // The parts so far, without the closing delimiter, which Body adds to its result.
    QByteArray _parts;
};

} // namespace kemu::graphql
