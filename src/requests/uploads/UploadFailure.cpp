#include "requests/uploads/UploadFailure.h"

#include "graphql/Exceptions.h"
#include "platform/Text.h"

#include <QRegularExpression>

namespace kemu::requests {

namespace {

bool IsUnauthenticated(const std::exception_ptr& failure)
{
    const auto* refusal = ExceptionAs<graphql::GraphQLError>(failure);
    try {
        return refusal && refusal->Response.FirstErrorCode() == graphql::ErrorCode::Unauthenticated;
    } catch (const graphql::NoServerErrorCode&) {
        return false;
    }
}

} // namespace

application::UploadFileFailed CurrentUploadFailure()
{
    static const QRegularExpression address(uR"(https?:[^\s"]*)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const std::exception_ptr cause = std::current_exception();
    QString text = ExceptionMessage(cause);
    if (text.contains(address))
        return application::UploadFileFailed(text.replace(address, u"<address>"_s));
    return application::UploadFileFailed(text, cause);
}

void RethrowAsUploadFailure()
{
    if (IsUnauthenticated(std::current_exception()))
        throw;
    throw CurrentUploadFailure();
}

} // namespace kemu::requests
