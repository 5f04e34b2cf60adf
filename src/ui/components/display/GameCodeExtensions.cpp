/*
 * Answers questions about how a game is shown from one constant table. Each public function looks
 * up the game's row, takes the one value it needs and throws when that value is absent. The full
 * name and the accent are separate, so a game can have a name and still be refused a short name
 * and a colour.
 */
#include "ui/components/display/GameCodeExtensions.h"

#include "platform/Exception.h"
#include "platform/Text.h"
#include "ui/kit/theme/Palette.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kemu::ui::GameCodeExtensions {
namespace {

using domain::GameCode;
using Palette::Entry;

// Short name and colour sit together in one optional, so a game has both or neither.
struct Accent
{
    const char* ShortName = nullptr;
    // A palette entry, not a colour: ThemeColor asks the palette for it on each call.
    Entry Color{};
};

struct Game
{
    GameCode Code{};
    const char* Name = nullptr;
    std::optional<Accent> Analysis = std::nullopt;
};

// Rows are found by code, so their order carries no meaning, but a second row for the same code
// would never be reached. A row without an accent, such as Freeze301, has a full name, while its
// short name and colour throw. Names must stay within Latin-1, because they are decoded with
// fromLatin1.
constexpr std::array Games{
    Game{GameCode::_301, "01Game 301", Accent{"301", Entry::ZeroOneColor}},
    Game{GameCode::_501, "01Game 501", Accent{"501", Entry::ZeroOneColor}},
    Game{GameCode::_701, "01Game 701", Accent{"701", Entry::ZeroOneColor}},
    Game{GameCode::_901, "01Game 901", Accent{"901", Entry::ZeroOneColor}},
    Game{GameCode::_1101, "01Game 1101", Accent{"1101", Entry::ZeroOneColor}},
    Game{GameCode::_1501, "01Game 1501", Accent{"1501", Entry::ZeroOneColor}},
    Game{GameCode::Freeze301, "Freeze301"},
    Game{GameCode::Freeze501, "Freeze501"},
    Game{GameCode::Freeze701, "Freeze701"},
    Game{GameCode::Freeze901, "Freeze901"},
    Game{GameCode::StandardCR, "Standard CR.", Accent{"CR", Entry::CRColor}},
    Game{GameCode::HiddenCR, "Hidden CR."},
    Game{GameCode::CutThroatCR, "Cut Throat Cricket"},
    Game{GameCode::HiddenCutThroat, "Hidden Cut Throat"},
    Game{GameCode::TeamCR, "Team CR."},
    Game{GameCode::CountUp, "Count Up", Accent{"CountUp", Entry::CountUpColor}},
    Game{GameCode::CRCountUp, "CR Count Up", Accent{"CR CountUp", Entry::CRCountUp}},
    Game{GameCode::HalfIt, "Half It", Accent{"HalfIt", Entry::HalfItColor}},
    Game{GameCode::DeltaShoot, "Delta Shoot", Accent{"DeltaShoot", Entry::DeltaShootColor}},
    Game{GameCode::Rotation, "Rotation", Accent{"Rotation", Entry::RotationColor}},
    Game{GameCode::MultipleCR, "Multiple Cricket"},
    Game{GameCode::Spider, "Spider"},
    Game{GameCode::ShootForce, "Shoot Force"},
    Game{GameCode::Oniren, "ONIREN"},
    Game{GameCode::TargetHorse, "TargetHorse"},
    Game{GameCode::TargetBull, "TargetBull", Accent{"TargetBull", Entry::TargetBullColor}},
    Game{GameCode::TargetHat, "Target Hat"},
    Game{GameCode::Target20, "Target20", Accent{"TargetT20", Entry::Target20Color}},
    Game{GameCode::Pirates, "Pirates"},
    Game{GameCode::BeyondTop, "Beyond Top"},
    Game{GameCode::HyperBull, "Hyper Bull"},
    Game{GameCode::FunMission, "Fun Mission"},
    Game{GameCode::TreasureHunt, "Treasure Hunt"},
    Game{GameCode::TwoLine, "Two Line"},
    Game{GameCode::HideAndSeek, "Hide and Seek"},
    Game{GameCode::TicTacToe, "Tic Tac Toe"},
    Game{GameCode::KickDown, "Kick Down"},
    Game{GameCode::WildCardCR, "Wild Card CR."},
};

Game Find(GameCode code)
{
    const auto game = std::ranges::find(Games, code, &Game::Code);
    // An unlisted code yields an empty row, with a null name and no accent. The callers' single
    // test therefore covers both a missing row and a missing value.
    return game != Games.end() ? *game : Game();
}

} // namespace

QString GameName(GameCode code)
{
    if (const char* name = Find(code).Name) {
        return QString::fromLatin1(name);
    }
    throw NotSupported(u"%1 is not defined GameName."_s.arg(NameOf(code)));
}

QString DisplayShortGameName(GameCode code)
{
    // The short name may differ from the full one by more than length: Target20 gives "TargetT20"
    // here and "Target20" from GameName.
    if (const auto accent = Find(code).Analysis) {
        return QString::fromLatin1(accent->ShortName);
    }
    throw NotSupported(u"DisplayGameName not supported %1"_s.arg(NameOf(code)));
}

QColor ThemeColor(GameCode code)
{
    if (const auto accent = Find(code).Analysis) {
        return Palette::Color(accent->Color);
    }
    throw NotSupported();
}

} // namespace kemu::ui::GameCodeExtensions
