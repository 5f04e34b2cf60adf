#include "platform/Json.h"

#include <QStringDecoder>

namespace kemu {

namespace {

// Copying, comparing and writing a document all recurse, so depth is limited where it comes in.
constexpr int MaxDepth = 64;

bool IsNestedTooDeeply(QByteArrayView text)
{
    qsizetype depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char byte : text) {
        if (escaped)
            escaped = false;
        else if (byte == '"')
            inString = !inString;
        else if (inString)
            escaped = byte == '\\';
        else if (byte == ']' || byte == '}')
            --depth;
        else if ((byte == '[' || byte == '{') && ++depth > MaxDepth)
            return true;
    }
    return false;
}

/// The UTF-16 code unit of the escape "\uXXXX" that starts at `at`, if one does.
std::optional<char16_t> EscapedUnitAt(QByteArrayView text, qsizetype at)
{
    constexpr qsizetype Length = 6;
    if (at + Length > text.size() || text[at] != '\\' || text[at + 1] != 'u')
        return std::nullopt;
    char16_t unit = 0;
    for (const char digit : text.sliced(at + 2, 4)) {
        const char lower = static_cast<char>(digit | 0x20);
        if (digit >= '0' && digit <= '9')
            unit = static_cast<char16_t>(unit * 16 + (digit - '0'));
        else if (lower >= 'a' && lower <= 'f')
            unit = static_cast<char16_t>(unit * 16 + (lower - 'a' + 10));
        else
            return std::nullopt;
    }
    return unit;
}

/// JSON escapes UTF-16 code units, so it may hold half of a surrogate pair alone: a JavaScript server writes
/// one for a text cut between the halves. The reader refuses the whole text for it, where browsers read
/// U+FFFD. Nothing when the text has none; else the text with each such escape turned into "\ufffd", which
/// leaves every other byte, and so every other fault, where it was.
std::optional<QByteArray> WithoutLoneSurrogates(QByteArrayView text)
{
    std::optional<QByteArray> mended;
    for (qsizetype at = text.indexOf('\\'); at >= 0; at = text.indexOf('\\', at)) {
        const std::optional<char16_t> unit = EscapedUnitAt(text, at);
        if (!unit) {
            // Any other escape, "\\" among them, ends with the character after the backslash.
            at += 2;
            continue;
        }
        if (QChar::isHighSurrogate(*unit)) {
            const std::optional<char16_t> next = EscapedUnitAt(text, at + 6);
            if (next && QChar::isLowSurrogate(*next)) {
                at += 12;
                continue;
            }
        }
        if (QChar::isSurrogate(*unit)) {
            if (!mended)
                mended = text.toByteArray();
            mended->replace(at + 2, 4, "fffd");
        }
        at += 6;
    }
    return mended;
}

} // namespace

std::optional<Json> ParseJson(QByteArrayView text)
{
    // The reader takes a NUL byte for the end of the text. JSON has no place for one outside an escape, so a
    // text that holds one is no JSON, whatever comes before it.
    if (text.contains('\0') || IsNestedTooDeeply(text))
        return std::nullopt;
    const std::optional<QByteArray> mended = WithoutLoneSurrogates(text);
    if (mended)
        text = *mended;
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return std::make_optional<Json>(std::move(json));
}

QByteArray ToJsonText(const Json& json)
{
    return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json* FindMember(const Json& json, std::string_view name)
{
    const auto member = json.find(name);
    return member == json.end() ? nullptr : &*member;
}

} // namespace kemu

void nlohmann::adl_serializer<QString>::to_json(kemu::Json& json, const QString& text)
{
    json = text.toStdString();
}

void nlohmann::adl_serializer<QString>::from_json(const kemu::Json& json, QString& text)
{
    // Decoded as it stands: the plain conversion takes a leading U+FEFF for a byte-order mark and drops it.
    const std::string& bytes = json.get_ref<const std::string&>();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    text = decoder(QByteArrayView(bytes.data(), std::ssize(bytes)));
}
