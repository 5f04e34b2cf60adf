#pragma once

#include "support/platform/Testing.h"

namespace kemu::test {

/// The failure of type `E` that the action throws; the test fails when it throws none.
template <typename E>
E FailureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const E& failure) {
        return failure;
    }
    throw InvalidOperation(u"Nothing was thrown."_s);
}

} // namespace kemu::test
