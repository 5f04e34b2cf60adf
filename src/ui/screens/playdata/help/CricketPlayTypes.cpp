/*
 * Holds the fixed table of Cricket play types and the ways to look one up. A server text is first
 * matched to a type, and the type then leads to its row, which gives the localized name, the
 * explanation and the picture. The table never changes and lives as long as the program, so
 * references and spans into it stay valid.
 */
#include "ui/screens/playdata/help/CricketPlayTypes.h"

#include "foundation/localization/LocalizedString.h"
#include "platform/Checked.h"
#include "ui/kit/theme/Theme.h"

#include <algorithm>
#include <array>

namespace kemu::ui {

namespace {

using namespace Qt::Literals::StringLiterals;

// A row's index must equal its type's value, because `PlayTypeOf` indexes by it: `HUNTER` is 7 and
// so stands eighth. A new type needs its row at the matching place. The server text and the label
// key may differ by more than case, as with "MARK KING" and "MarkKing".
constexpr std::array PlayTypes{
    CricketPlayType{CRGameType::STANDARD,
                    "STANDARD"_L1,
                    "Standard"_L1,
                    "explanation.Standard"_L1,
                    "standard"_L1,
                    {70, 70}},
    CricketPlayType{CRGameType::DEFENSIVE,
                    "DEFENSIVE"_L1,
                    "Defensive"_L1,
                    "explanation.Defensive"_L1,
                    "defensive"_L1,
                    {69, 80}},
    CricketPlayType{CRGameType::AGGRESSIVE,
                    "AGGRESSIVE"_L1,
                    "Aggressive"_L1,
                    "explanation.Aggressive"_L1,
                    "aggressive"_L1,
                    {95.484, 77.847}},
    CricketPlayType{
        CRGameType::SHOOTER, "SHOOTER"_L1, "Shooter"_L1, "explanation.Shooter"_L1, "shooter"_L1, {70, 70}},
    CricketPlayType{
        CRGameType::SNIPER, "SNIPER"_L1, "Sniper"_L1, "explanation.Sniper"_L1, "sniper"_L1, {77, 77}},
    CricketPlayType{CRGameType::MARKKING,
                    "MARK KING"_L1,
                    "MarkKing"_L1,
                    "explanation.MarkKing"_L1,
                    "markking"_L1,
                    {69, 82}},
    CricketPlayType{CRGameType::SPEEDSTAR,
                    "SPEED STAR"_L1,
                    "SpeedStar"_L1,
                    "explanation.SpeedStar"_L1,
                    "speedstar"_L1,
                    {111, 79}},
    CricketPlayType{
        CRGameType::HUNTER, "HUNTER"_L1, "Hunter"_L1, "explanation.Hunter"_L1, "hunter"_L1, {96, 78}},
    CricketPlayType{CRGameType::GAMERULER,
                    "GAME RULER"_L1,
                    "GameRuler"_L1,
                    "explanation.GameRuler"_L1,
                    "gameruler"_L1,
                    {86, 70}},
};

} // namespace

QString CricketPlayType::Name() const
{
    // Looked up at each call, so a caller that stores the result must ask again after a change of
    // language.
    return LocalizedString::Get(Table::Label, NameKey);
}

QString CricketPlayType::Explanation() const
{
    return LocalizedString::Get(Table::Message, ExplanationKey);
}

QUrl CricketPlayType::PictureUrl() const
{
    // The table holds only the last part of the path: "sniper" becomes "playtypes/sniper" before
    // the theme makes a URL of it.
    return Theme::PictureUrl("playtypes/"_L1 + Picture);
}

std::span<const CricketPlayType> AllCricketPlayTypes()
{
    return PlayTypes;
}

const CricketPlayType& PlayTypeOf(CRGameType type)
{
    // Takes the row by position without comparing types, which is right only while the table keeps
    // the order of the enum.
    return At(PlayTypes, static_cast<int>(type));
}

std::optional<CRGameType> FindCricketPlayType(const QString& text)
{
    // Compares the whole text with regard to case: "MARK KING" finds its type, while "Mark King"
    // and "MARKKING" find none. An empty text finds none either, as every row has one.
    const auto found = std::ranges::find_if(PlayTypes, [&](const auto& type) { return type.Text == text; });
    if (found == PlayTypes.end()) {
        return std::nullopt;
    }
    return found->Type;
}

} // namespace kemu::ui
