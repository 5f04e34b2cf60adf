/*
 * Hands each new load a ticket on a fresh stop source, having stopped the source of the tickets
 * before it.
 */
#include "ui/navigation/viewmodel/LatestLoad.h"

#include <utility>

namespace kemu::ui {

LatestLoad::Ticket LatestLoad::Begin()
{
    std::exchange(_source, std::stop_source()).request_stop();
    return Ticket(_source.get_token());
}

} // namespace kemu::ui
