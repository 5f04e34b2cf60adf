#pragma once

/// Qt's own texts, such as the buttons of its file dialog, and its default formats in the selected language.
namespace kemu::QtTranslations {

/// From now until the process state is reset, whenever the selected locale changes. Main thread only.
void FollowSelectedLocale();

} // namespace kemu::QtTranslations
