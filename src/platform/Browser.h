#pragma once

#include <QString>
#include <QUrl>

#include <memory>

namespace kemu {

class IBrowser
{
public:
    virtual ~IBrowser() = default;

    virtual void Open(const QUrl& url) = 0;

    static std::shared_ptr<IBrowser> CreateDefault();
};

namespace Browser {

/// Opens a web page in the system browser. Any other address is refused with a warning, because
/// the system would run whatever handles its scheme.
void Open(const QString& address);

} // namespace Browser

} // namespace kemu
