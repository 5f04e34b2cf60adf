/*
 * Loads the pictures of each default customize item and, for videos, the movie file too, and
 * checks picture sizes and the codec tags inside the movie.
 */
#include "domain/customize/PlayerCustomSettings.h"
#include "domain/customize/VideoItems.h"
#include "platform/Files.h"
#include "storage/media/VaultixImageRepository.h"
#include "storage/media/VideoRepositories.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

QSize SizeOf(const QString& address)
{
    return Await(storage::VaultixImageRepository(address).LoadAsync()).size();
}

TEST(BuiltInItems, EveryAddressHasItsPictureOrVideoAndOnlySoundsCanBeHeard)
{
    for (const auto& item : domain::PlayerCustomSettings::DefaultItems()) {
        SCOPED_TRACE(item->PreviewPath());
        const auto video = std::dynamic_pointer_cast<domain::VideoCustomizeItem>(item);
        EXPECT_EQ(SizeOf(item->ThumbnailPath()), QSize(240, 240));
        // A video's PreviewPath leads to the movie itself, so its still picture has to come from
        // PreviewThumbnailPath.
        EXPECT_EQ(SizeOf(video ? video->PreviewThumbnailPath() : item->PreviewPath()), QSize(640, 360));
        if (!video)
            continue;

        const QByteArray file =
            Files::Read(Await(storage::VaultixVideoRepository(item->PreviewPath()).LoadAsync()).filePath());
        // Both tags are searched as raw bytes: avc1 marks H.264 video, mp4a an audio track that a
        // silent category must not carry.
        EXPECT_TRUE(file.contains("avc1"));
        EXPECT_EQ(file.contains("mp4a"), item->Kind() == domain::CustomCategory::SoundEffect);
    }
}

} // namespace
} // namespace kemu::test
