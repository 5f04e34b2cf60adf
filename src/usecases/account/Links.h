#pragma once

#include <QString>

namespace kemu::usecases::Links {

/// The help page on customizing, in the selected language if the help site has it, else in English.
QString CustomizeHelpLink();

} // namespace kemu::usecases::Links
