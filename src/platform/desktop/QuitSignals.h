#pragma once

namespace kemu {

/// Makes Ctrl+C and a polite `kill` quit the event loop as closing the window does, so that
/// unsaved settings are written.
void QuitOnTerminationSignals();

} // namespace kemu
