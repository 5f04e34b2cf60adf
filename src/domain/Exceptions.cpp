/*
 * Builds the messages of the domain failures that need more than a fixed default name. Some quote
 * the refused value to help find the cause, while those about secrets take it and drop it.
 */
#include "domain/Exceptions.h"

#include "foundation/localization/ErrorKeys.h"
#include "platform/Text.h"

namespace kemu::domain {

DomainFailure::DomainFailure(QString message, std::exception_ptr cause)
    : Exception(std::move(message), std::move(cause))
{}

QString HaveNotEnoughKemuCoin::ErrorMessageLocalizeKey() const
{
    return LocalizeKey::Error::HaveNotEnoughCoin;
}

// Id 7 gives "Player 7 not found.", and the cause is passed on to the base.
NoPlayerFound::NoPlayerFound(int playerId, std::exception_ptr cause)
    : NamedFailure(u"Player %1 not found."_s.arg(playerId), std::move(cause))
{}

InvalidMailAddress::InvalidMailAddress(const QString& address)
    : DomainFailure(address + u" is Invalid mail address."_s)
{}

InvalidKemuId::InvalidKemuId(const QString& value) : DomainFailure(value + u" is invalid kemuId."_s) {}

InvalidNickName::InvalidNickName(const QString& value) : DomainFailure(value + u" is invalid nick name."_s) {}

// The parameter stays unnamed so that the text cannot slip into the message.
InvalidPassword::InvalidPassword(const QString& /*refusedText*/) : DomainFailure(u"InvalidPassword"_s) {}

InvalidVerificationCodeError::InvalidVerificationCodeError(const QString& /*code*/)
    : DomainFailure(u"InvalidVerificationCodeError"_s)
{}

ExpiredCode::ExpiredCode(const QString& /*code*/) : DomainFailure(u"*** is expired code."_s) {}

} // namespace kemu::domain
