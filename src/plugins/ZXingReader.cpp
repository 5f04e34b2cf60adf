#include "platform/camera/QRCodeReader.h"

#include <ZXing/ReadBarcode.h>

namespace kemu {

class ZXingReader final : public QObject, public IQRCodeReader
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "kemu.IQRCodeReader")
    Q_INTERFACES(kemu::IQRCodeReader)

public:
    std::optional<QString> Read(const QImage& picture) const override
    {
        const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
        if (gray.isNull()) {
            return std::nullopt;
        }
        const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                    static_cast<int>(gray.bytesPerLine()));
        const auto code =
            ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
        if (!code.isValid()) {
            return std::nullopt;
        }
        return QString::fromStdString(code.text());
    }
};

} // namespace kemu

#include "ZXingReader.moc"
