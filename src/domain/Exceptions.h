#pragma once

#include "platform/Exception.h"

#include <QString>

#include <exception>

namespace kemu::domain {

/// The root of every failure of the domain, so that one handler can tell them from other layers'.
class DomainFailure : public Exception
{
protected:
    explicit DomainFailure(QString message, std::exception_ptr cause = nullptr);
};

/// A failure whose message is `DefaultMessage` of `Derived` unless another one is given.
template <typename Derived, typename Base = DomainFailure>
class NamedFailure : public Base
{
public:
    explicit NamedFailure(std::exception_ptr cause = nullptr)
        : Base(QString::fromLatin1(Derived::DefaultMessage), std::move(cause))
    {}

    explicit NamedFailure(QString message, std::exception_ptr cause = nullptr)
        : Base(std::move(message), std::move(cause))
    {}
};

/// A failure that has a message for the user.
class DomainException : public NamedFailure<DomainException>
{
public:
    static constexpr auto DefaultMessage = "DomainException";
    using NamedFailure::NamedFailure;

    /// The key of that message in the Error string table.
    virtual QString ErrorMessageLocalizeKey() const = 0;
};

class HaveNotEnoughKemuCoin : public NamedFailure<HaveNotEnoughKemuCoin, DomainException>
{
public:
    static constexpr auto DefaultMessage = "HaveNotEnoughKemuCoin";
    using NamedFailure::NamedFailure;

    QString ErrorMessageLocalizeKey() const override;
};

struct NoPlayerFound : NamedFailure<NoPlayerFound>
{
    static constexpr auto DefaultMessage = "NoPlayerFound";
    using NamedFailure::NamedFailure;

    explicit NoPlayerFound(int playerId, std::exception_ptr cause = nullptr);
};

struct NoCurrentPlayer : NamedFailure<NoCurrentPlayer>
{
    static constexpr auto DefaultMessage = "NoCurrentPlayer";
    using NamedFailure::NamedFailure;
};

/// A relationship change that the current relationship does not allow. It hides the platform's
/// class of the same name: inside the domain, write `kemu::InvalidOperation` for that one.
struct InvalidOperation : NamedFailure<InvalidOperation>
{
    static constexpr auto DefaultMessage = "InvalidOperation";
    using NamedFailure::NamedFailure;
};

struct InvalidIndividualSNSInformation : NamedFailure<InvalidIndividualSNSInformation>
{
    static constexpr auto DefaultMessage = "InvalidIndividualSNSInformation";
    using NamedFailure::NamedFailure;
};

struct NoCachedDefaultStats : NamedFailure<NoCachedDefaultStats>
{
    static constexpr auto DefaultMessage = "NoCachedDefaultStats";
    using NamedFailure::NamedFailure;
};

struct NoDailyActivity : NamedFailure<NoDailyActivity>
{
    static constexpr auto DefaultMessage = "NoDailyActivity";
    using NamedFailure::NamedFailure;
};

struct NoZeroOneAnalysisSettings : NamedFailure<NoZeroOneAnalysisSettings>
{
    static constexpr auto DefaultMessage = "NoZeroOneAnalysisSettings";
    using NamedFailure::NamedFailure;
};

struct InvalidGoodHourRange : NamedFailure<InvalidGoodHourRange>
{
    static constexpr auto DefaultMessage = "InvalidGoodHourRange";
    using NamedFailure::NamedFailure;
};

/// The account cannot be deleted while one of its players is in an online match.
struct InProgressOnlineMatch : NamedFailure<InProgressOnlineMatch>
{
    static constexpr auto DefaultMessage = "InProgressOnlineMatch";
    using NamedFailure::NamedFailure;
};

/// The account cannot be deleted while it hosts a tournament.
struct HostingTournament : NamedFailure<HostingTournament>
{
    static constexpr auto DefaultMessage = "HostingTournament";
    using NamedFailure::NamedFailure;
};

/// The account cannot be deleted while it is entered in an unfinished tournament.
struct EnterTournamentMatch : NamedFailure<EnterTournamentMatch>
{
    static constexpr auto DefaultMessage = "EnterTournamentMatch";
    using NamedFailure::NamedFailure;
};

struct UserDeleteExceptions : NamedFailure<UserDeleteExceptions>
{
    static constexpr auto DefaultMessage = "UserDeleteExceptions";
    using NamedFailure::NamedFailure;
};

struct InvalidMailAddress : DomainFailure
{
    explicit InvalidMailAddress(const QString& address);
};

struct InvalidKemuId : DomainFailure
{
    explicit InvalidKemuId(const QString& value);
};

struct InvalidNickName : DomainFailure
{
    explicit InvalidNickName(const QString& value);
};

// Messages end up in the log and in error reports, so these three never keep the refused secret.

struct InvalidPassword : DomainFailure
{
    explicit InvalidPassword(const QString& refusedText);
};

struct InvalidVerificationCodeError : DomainFailure
{
    explicit InvalidVerificationCodeError(const QString& code);
};

struct ExpiredCode : DomainFailure
{
    explicit ExpiredCode(const QString& code);
};

} // namespace kemu::domain
