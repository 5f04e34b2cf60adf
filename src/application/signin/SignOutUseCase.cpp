#include "application/signin/SignOutUseCase.h"

#include "application/Errors.h"
#include "application/NotificationCenterHolder.h"
#include "application/SessionEvents.h"
#include "application/UseCaseCache.h"
#include "foundation/logging/LogFileCreator.h"

namespace kemu::application {

namespace {

struct NextSignOut
{
    std::stop_source Source;
};

} // namespace

void SignOutUseCase::SignOut() const
{
    std::exchange(ProcessWide<NextSignOut>().Source, {}).request_stop();
    UseCaseCache::ClearAll();
    NotificationCenterHolder::ShutDown();
    SessionEvents::Instance().CurrentPlayerChanged.Raise();
    // Every report uploads the whole file, so the next account's would carry this one's.
    LogFileCreator::Instance().Clear();
    // Last, because it writes a file: even when that fails, the account is no longer in use.
    _repository->Delete();
}

SignOutWatch::SignOutWatch() : _signedOut(ProcessWide<NextSignOut>().Source.get_token()) {}

void SignOutWatch::ThrowIfHappened() const
{
    if (HasHappened())
        throw UnAuthorized();
}

} // namespace kemu::application
