#pragma once

#include "graphql/Read.h"
#include "platform/Task.h"
#include "platform/Text.h"

namespace kemu::graphql {

/// The client's configuration, stored as a JSON asset.
class Preference
{
public:
    static constexpr QStringView AssetAddress = u"GraphQLClientForBrolt/Preference";

    /// Loads the asset once for the process. Throws NoPreferenceFound; the next call then tries again.
    static Ref<const Preference> Load();
    /// As `Load`.
    static Task<Ref<const Preference>> LoadAsync();
    /// Null until a load has succeeded.
    static Ref<const Preference> Instance();

    /// Where the query documents are among the assets.
    const QString& QueryAddressPrefix() const { return _queryAddressPrefix; }

    // Folders for tools; the running app reads none of them.
    const QString& QueryFileDir() const { return _queryFileDir; }
    const QString& ScriptPlacedDir() const { return _scriptPlaceDir; }
    const QString& QueryTextAssetPlacedDir() const { return _queryTextAssetPlacedDir; }

    static std::span<const Field> Fields();

private:
    QString _queryAddressPrefix = u"GraphQL/Query"_s;
    QString _queryFileDir = u"Assets/GraphQLQueries/"_s;
    QString _scriptPlaceDir = u"Assets/Scripts/GraphQL/APINames"_s;
    QString _queryTextAssetPlacedDir = u"Assets/GraphQLQueries/testAssets"_s;
};

} // namespace kemu::graphql
