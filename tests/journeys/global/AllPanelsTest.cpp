/*
 * Loads every panel the loader lists, category by category, with its layout, and reports one that
 * throws under its own name.
 */
#include "support/app/Journey.h"

namespace kemu::test {
namespace {

using AllPanels = Journey;

TEST_F(AllPanels, EveryListedPanelHasALayoutThatLoadsWithoutAWarning)
{
    auto& loader = ui::Panels().Loader();
    for (const auto& category : loader.Categories()) {
        for (const auto& entry : category.Panels) {
            EXPECT_NO_THROW(loader.LoadWithLayout(entry.Name)) << entry.Name;
        }
    }
    app.Settle();
}

} // namespace
} // namespace kemu::test
