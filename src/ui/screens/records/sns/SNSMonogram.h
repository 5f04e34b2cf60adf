#pragma once

#include "domain/player/SNS.h"

namespace kemu::ui {

/// The letters that stand in for the service's logo; empty for a service that we do not know.
QString SNSMonogram(const domain::ISNS& sns);

} // namespace kemu::ui
