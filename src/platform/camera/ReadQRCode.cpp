/*
 * Loads the reader plugin first, then leaves only the search to the background.
 */
#include "platform/camera/ReadQRCode.h"

#include "platform/Background.h"
#include "platform/Plugin.h"
#include "platform/Text.h"
#include "platform/camera/QRCodeReader.h"

namespace kemu {

Task<std::optional<QString>> ReadQRCodeAsync(QImage picture)
{
    const auto* reader = &LoadPlugin<IQRCodeReader>(u"ZXingReader"_s);
    // The captured picture shares its pixels instead of copying them.
    co_return co_await RunInBackground([reader, picture] { return reader->Read(picture); });
}

} // namespace kemu
