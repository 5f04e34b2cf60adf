#pragma once

// The keys of all tables, generated from assets/strings. A widely used header includes only the
// table it needs, so that a new key elsewhere does not rebuild its users.

#include "foundation/localization/ErrorKeys.h"
#include "foundation/localization/LabelKeys.h"
#include "foundation/localization/MessageKeys.h"
