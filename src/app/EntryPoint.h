#pragma once

namespace kemu::app::EntryPoint {

/// Opens the splash screen, which sees to the rest of the start-up.
void Start();

} // namespace kemu::app::EntryPoint
