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

} // namespace

std::optional<Json> ParseJson(QByteArrayView text)
{
    // The reader takes a NUL byte for the end of the text. JSON has no place for one outside an escape, so a
    // text that holds one is no JSON, whatever comes before it.
    if (text.contains('\0') || IsNestedTooDeeply(text))
        return std::nullopt;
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
