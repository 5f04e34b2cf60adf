#pragma once

#include "graphql/GraphQLErrorResponse.h"

#include <exception>

namespace kemu::requests {

namespace GraphQLResponseExtension {
bool isExpiredRefreshTokenError(const graphql::GraphQLErrorResponse& response);
}

namespace GraphQLErrorCodeMapper {

/// The error for the answer's first code. Throws `RefreshTokenExpired` when that is what the answer
/// says, and the client's `NoServerErrorCode` when it has no code.
std::exception_ptr ToApplicationError(const graphql::GraphQLErrorResponse& response,
                                      std::exception_ptr cause);

/// A code that the app does not know gives `UnRecognizeError`.
std::exception_ptr ToApplicationError(graphql::ErrorCode code, std::exception_ptr cause);

} // namespace GraphQLErrorCodeMapper

} // namespace kemu::requests
