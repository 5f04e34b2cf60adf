#pragma once

#include "domain/game/GameCode.h"

#include <QColor>

/// How games are shown. Each function throws `NotSupported` for a game that it has nothing for.
namespace kemu::ui::GameCodeExtensions {

QString GameName(domain::GameCode code);

/// Only the games with an analysis have a short name and a colour.
QString DisplayShortGameName(domain::GameCode code);
QColor ThemeColor(domain::GameCode code);

} // namespace kemu::ui::GameCodeExtensions
