/*
 * Puts one object in place of both the camera system and the permission check. The feeds it opens
 * share a single string with it, holding the id of the camera that is on, so starting one feed
 * makes a feed with another id inactive, and an inactive feed gives a null image.
 */
#include "support/platform/FakeCameras.h"

#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QProcess>

#include <stdexcept>

namespace kemu::test {

namespace {

class FakeFeed final : public ICameraFeed
{
public:
    FakeFeed(QByteArray id, std::shared_ptr<QByteArray> running, const QImage& scene)
        : _id(std::move(id))
        , _running(std::move(running))
        , _scene(&scene)
    {}
    Q_DISABLE_COPY_MOVE(FakeFeed)
    ~FakeFeed() override { Stop(); }

    void Start() override { *_running = _id; }
    void Stop() override { _running->clear(); }
    bool IsActive() const override { return *_running == _id; }
    QImage Frame() override { return IsActive() ? *_scene : QImage(); }

private:
    QByteArray _id;
    std::shared_ptr<QByteArray> _running;
    // Points at the owner's Scene, so a picture set later shows in the next frame; the owner must
    // outlive its feeds.
    const QImage* _scene;
};

} // namespace

void WriteQRCode(const QString& path, const QString& text, int modulePixels, int marginModules)
{
    // Blocks until the tool exits; one that cannot be started also gives a non-zero result.
    if (QProcess::execute(u"qrencode"_s, {u"-s"_s, QString::number(modulePixels), u"-m"_s,
                                          QString::number(marginModules), u"-o"_s, path, text}) != 0) {
        throw std::runtime_error("qrencode failed.");
    }
}

FakeCameras& FakeCameras::Install(std::vector<CameraDevice> devices)
{
    const auto cameras = std::make_shared<FakeCameras>();
    cameras->Attached = std::move(devices);
    Service<ICameraSystem>::Provide(cameras);
    Service<IPermissions>::Provide(cameras);
    return *cameras;
}

std::unique_ptr<ICameraFeed> FakeCameras::Open(const CameraDevice& device, QSize /*requestedSize*/)
{
    return std::make_unique<FakeFeed>(device.Id, _running, Scene);
}

} // namespace kemu::test
