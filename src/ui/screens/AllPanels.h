#pragma once

#include "ui/navigation/PanelCategory.h"

namespace kemu::ui {

/// The categories of every area's table. The build finds the areas.
std::vector<PanelCategory> AllPanels();

} // namespace kemu::ui
