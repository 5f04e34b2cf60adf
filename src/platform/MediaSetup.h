#pragma once

namespace kemu {

/// Configures Qt Multimedia and Qt WebEngine without loading either. It writes the environment, so call it
/// before any thread starts. A variable that is already set is left alone.
void SetUpMedia();

} // namespace kemu
