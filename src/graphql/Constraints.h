/*
 * Holds a label text for log lines as a compile-time constant.
 */
#pragma once

#include <QStringView>

namespace kemu::graphql::Constraints {

inline constexpr QStringView LOG_LABEL = u"GraphQLClient";

} // namespace kemu::graphql::Constraints
