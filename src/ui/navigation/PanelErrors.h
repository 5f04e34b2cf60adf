/*
 * Declares one exception type for each way in which finding, loading, opening or closing a panel
 * can fail, so that a caller can catch one case or all of them as Exception.
 */
#pragma once

#include "platform/Exception.h"

namespace kemu::ui {

class NoCategoryFound : public Exception
{
public:
    explicit NoCategoryFound(const QString& panelName);
};

class NoPanelFound : public Exception
{
public:
    NoPanelFound(const QString& category, const QString& panelName);

    // Kept apart from the message, so a handler need not parse the text.
    QString Category;
    QString PanelName;
};

class SceneLoadFailed : public Exception
{
public:
    explicit SceneLoadFailed(const QString& sceneName);
};

class NoPreviousPanel : public Exception
{
public:
    NoPreviousPanel();
};

class NoCurrentPanel : public Exception
{
public:
    NoCurrentPanel();
};

class CallCloseFromNotGlobalPanel : public Exception
{
public:
    CallCloseFromNotGlobalPanel(const QString& panelName, const QString& category);
};

class InvalidType : public Exception
{
public:
    using Exception::Exception;
};

} // namespace kemu::ui
