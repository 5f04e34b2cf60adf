/*
 * Builds a multipart body by appending parts to one growing buffer. The constructor draws the
 * boundary, Append writes it before each part, and Body closes a copy of the buffer with it.
 * ContentType announces the same boundary, so header and body must come from the same form.
 */
#include "graphql/MultipartForm.h"

#include "platform/Random.h"

#include <string_view>

namespace kemu::graphql {

namespace {

// Under the 70 characters that the MIME standard allows.
constexpr int BoundaryLength = 40;
// Letters and digits alone, so the boundary needs no quotes in the header.
constexpr std::string_view BoundaryAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// Escapes as browsers do, so that a file's name can neither end its header nor add another.
QByteArray Quoted(const QString& text)
{
    return '"' + text.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

} // namespace

MultipartForm::MultipartForm()
{
    for (int i = 0; i < BoundaryLength; ++i) {
        _boundary +=
            BoundaryAlphabet[static_cast<std::size_t>(Random::Range(0, int{BoundaryAlphabet.size()}))];
    }
}

void MultipartForm::AddPart(const QString& name, const QByteArray& contentType, const QByteArray& content)
{
    Append("name=" + Quoted(name), contentType, content);
}

void MultipartForm::AddFile(const QString& name, const QString& fileName, const QByteArray& contentType,
                            const QByteArray& content)
{
    Append("name=" + Quoted(name) + "; filename=" + Quoted(fileName), contentType, content);
}

QByteArray MultipartForm::ContentType() const
{
    return "multipart/form-data; charset=utf-8; boundary=" + _boundary;
}

QByteArray MultipartForm::Body() const
{
    return _parts + "\r\n--" + _boundary + "--\r\n";
}

// The content type is written unescaped, so it must not contain a line break.
void MultipartForm::Append(const QByteArray& disposition, const QByteArray& contentType,
                           const QByteArray& content)
{
    // The line break before the dashes belongs to the delimiter, so the content before it keeps
    // its exact bytes, with or without a final newline.
    _parts += "\r\n--" + _boundary + "\r\n";
    _parts += "Content-Disposition: form-data; " + disposition + "\r\n";
    // The empty line ends the part's headers.
    _parts += "Content-Type: " + contentType + "\r\n\r\n";
    _parts += content;
}

} // namespace kemu::graphql
