#pragma once

#include "platform/BuildSettings.h"

#include <QString>

namespace kemu::usecases::Links {

/// The page's address for the selected language. Both kinds of Chinese share one.
QString InSelectedLanguage(const LocalizedPage& page);

/// The help page on customizing, in the selected language if the help site has it, else in English.
QString CustomizeHelpLink();

} // namespace kemu::usecases::Links
