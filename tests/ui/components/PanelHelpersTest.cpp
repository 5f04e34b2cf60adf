/*
 * Checks that a panel's parameter is accepted only in its own type, and that creating a request
 * runner doesn't yet execute the request.
 */
#include "support/platform/Testing.h"
#include "ui/components/APIRequester.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/params/ModalParams.h"

namespace kemu::test {
namespace {

TEST(RequireParam, AcceptsOnlyThePanelsOwnParameter)
{
    using Param = ui::MessageModalParam;

    EXPECT_EQ(ui::RequireParam<Param>(Param{.Message = u"Hello"_s}).Message, u"Hello"_s);
    // An empty parameter and one of another modal's type fail with the same exception.
    EXPECT_THROW(ui::RequireParam<Param>({}), ui::InvalidPanelParameter);
    EXPECT_THROW(ui::RequireParam<Param>(ui::SelectMessageModalParam()), ui::InvalidPanelParameter);
}

struct CountingRequest : application::IRequest<int>
{
    bool IsNeedAuthentication() const override { return false; }
    void SetAccessToken(domain::AuthToken) override {}
    // Yields the number of runs including this one, so a result of 1 also proves that the request
    // ran just once.
    Task<int> ExecuteAsync(std::stop_token) override { co_return ++Executions; }

    int Executions = 0;
};

TEST(APIRequester, SendsNothingUntilAsked)
{
    const auto request = std::make_shared<CountingRequest>();
    const auto runner = ui::APIRequester::CreateRequest(request, nullptr);
    EXPECT_EQ(request->Executions, 0);

    EXPECT_EQ(Await(runner.RequestAsync()), 1);
}

} // namespace
} // namespace kemu::test
