/*
 * Serves pictures from the app's assets through one process-wide table keyed by address. The first
 * load of an address decodes in the background and fills the table; later loads take the picture
 * from there.
 */
#include "storage/media/VaultixImageRepository.h"

#include "platform/Assets.h"
#include "platform/Background.h"
#include "platform/Cancellation.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QHash>

namespace kemu::storage {

namespace {

struct DecodedAssets
{
    QHash<QString, QImage> ByAddress;
};

QImage Decode(const QString& address)
{
    QImage texture = QImage::fromData(Assets::Read(Assets::Exists(address) ? address : address + ".jpg"_L1));
    if (texture.isNull())
        throw FormatError(u"The asset %1 is no picture."_s.arg(address));
    return texture;
}

Task<QImage> ReadAsync(QString address, std::stop_token token)
{
    QHash<QString, QImage>& decoded = ProcessWide<DecodedAssets>().ByAddress;
    // A failed decode throws before the insert, so nothing is kept and the next load tries again.
    if (!decoded.contains(address))
        decoded.insert(address, co_await RunInBackground(std::bind_front(Decode, address)));
    // Checked after the insert, so a cancelled load still leaves its picture for later ones.
    ThrowIfCancelled(token);
    co_return decoded.value(address);
}

} // namespace

Task<QImage> VaultixImageRepository::LoadAsync(std::stop_token token)
{
    return ReadAsync(_address, std::move(token));
}

void VaultixImageRepository::SaveAsync(QByteArray /*data*/)
{
    throw NotSupported(u"Vaultix not support save on runtime."_s);
}

} // namespace kemu::storage
