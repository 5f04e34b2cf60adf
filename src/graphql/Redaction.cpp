#include "graphql/Redaction.h"

#include "platform/Text.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace kemu::graphql {

namespace {

/// Anything shorter is no secret, and hiding it would only garble the words around it.
constexpr qsizetype ShortestSecret = 4;

QString JsonEscaped(const QString& text)
{
    return QString::fromUtf8(ToJsonText(Json(text))).sliced(1).chopped(1);
}

/// Adds every text as it was sent, as JSON writes it, and as a JSON message that quotes JSON does.
void CollectSpellings(const Json& value, QStringList& spellings)
{
    if (value.is_structured()) {
        for (const Json& member : value)
            CollectSpellings(member, spellings);
    } else if (value.is_string()) {
        if (const auto text = value.get<QString>(); text.size() >= ShortestSecret) {
            const QString escaped = JsonEscaped(text);
            spellings << text << escaped << JsonEscaped(escaped);
        }
    }
}

} // namespace

QString Redact(QString answer, const Json& variables, const QString& authToken)
{
    QStringList spellings;
    CollectSpellings(variables, spellings);
    CollectSpellings(Json(authToken), spellings);

    // Longest first: a short text inside a secret must not leave the rest of the secret standing.
    std::ranges::sort(spellings, std::greater(), [](const QString& text) { return text.size(); });
    for (const QString& spelling : std::as_const(spellings))
        answer.replace(spelling, u"***"_s);
    return answer;
}

} // namespace kemu::graphql
