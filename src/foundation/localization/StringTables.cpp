/*
 * Reads a locale's JSON file, an object of tables that each map keys to texts, and prepares each
 * text for line breaking while copying it into maps.
 */
#include "foundation/localization/StringTables.h"

#include "foundation/localization/WordJoiner.h"
#include "platform/Assets.h"
#include "platform/Checked.h"
#include "platform/Json.h"
#include "platform/Text.h"

namespace kemu {

StringTables StringTables::Load(const Locale& locale)
{
    // The file is named by the code, never the alias: a locale found as "zh-SC" reads
    // "strings/zh-Hans.json".
    const Json document = Require(ParseJson(Assets::Read(u"strings/%1.json"_s.arg(locale.Code))));

    StringTables tables;
    for (const auto& [name, entries] : document.items()) {
        StringTable& table = tables.ByName[QString::fromStdString(name)];
        for (const auto& [key, text] : entries.items()) {
            // Japanese and Chinese lines break between words, not between any two characters.
            table.insert(QString::fromStdString(key), JoinWords(text.get<QString>(), locale.Code));
        }
    }
    return tables;
}

} // namespace kemu
