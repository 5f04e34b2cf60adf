#pragma once

class QQuickWindow;

namespace kemu::app::EntryPoint {

/// Opens the splash screen, which sees to the rest of the start-up, once the window has drawn its first
/// frame.
void Start(QQuickWindow& window);

} // namespace kemu::app::EntryPoint
