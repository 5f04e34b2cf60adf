#pragma once

#include <QtGlobal>

namespace kemu::test {

/// While it lives, any warning of QML or Qt Quick fails the test.
class WarningTrap
{
public:
    WarningTrap();
    Q_DISABLE_COPY_MOVE(WarningTrap)
    ~WarningTrap();

private:
    QtMessageHandler _previous;
};

} // namespace kemu::test
