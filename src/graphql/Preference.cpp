/*
 * Loads the configuration asset and shares it across the process. Load fills the slot on its first
 * success and returns the same object afterwards; Instance only looks at the slot and LoadAsync
 * wraps Load. The loaded object is const, so its holders can share it without changing it.
 */
#include "graphql/Preference.h"

#include "foundation/logging/Log.h"
#include "graphql/Constraints.h"
#include "graphql/Exceptions.h"
#include "platform/Assets.h"
#include "platform/ProcessState.h"

namespace kemu::graphql {

namespace {

struct LoadedPreference
{
    Ref<const Preference> Value;
};

Preference ReadAsset()
{
    const auto json = ParseJson(Assets::Read(Preference::AssetAddress.toString()));
    if (!json)
        throw FormatError(u"The asset is not JSON."_s);
    return Read<Preference>(*json);
}

} // namespace

Ref<const Preference> Preference::Load()
{
    const QString label = Constraints::LOG_LABEL.toString();
    Log::d(u"Call Load Preference."_s, label);
    // A reference to the slot itself, so the assignment below is what later calls find.
    Ref<const Preference>& loaded = ProcessWide<LoadedPreference>().Value;
    if (loaded) {
        Log::d(u"Already loaded Preference. so, return loaded."_s, label);
        return loaded;
    }

    Log::d(u"Load Preference."_s, label);
    try {
        // The slot is assigned only after reading has succeeded. A failure leaves it null, which
        // is what lets the next call retry.
        loaded = std::make_shared<const Preference>(ReadAsset());
    } catch (const Exception& failure) {
        Log::e(u"Load Preference Failed. cause=>"_s + failure.Message(), label, QColor(Qt::red));
        // The cause goes to the log only; the new exception does not carry it.
        throw NoPreferenceFound();
    }
    Log::d(u"Load Preference Done."_s, label);
    return loaded;
}

Task<Ref<const Preference>> Preference::LoadAsync()
{
    co_return Load();
}

Ref<const Preference> Preference::Instance()
{
    return ProcessWide<LoadedPreference>().Value;
}

std::span<const Field> Preference::Fields()
{
    // These names are the keys of the asset. A key it lacks leaves that member at its default.
    static constexpr Field rows[] = {
        Field::Of<&Preference::_queryAddressPrefix>("queryAddressPrefix"),
        Field::Of<&Preference::_queryFileDir>("queryFileDir"),
        Field::Of<&Preference::_scriptPlaceDir>("scriptPlaceDir"),
        Field::Of<&Preference::_queryTextAssetPlacedDir>("queryTextAssetPlacedDir"),
    };
    return rows;
}

} // namespace kemu::graphql
