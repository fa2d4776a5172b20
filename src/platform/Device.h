#pragma once

#include <QUrl>

/// Facts about the machine, and the few things that the app asks of it.
class Device {
public:
    virtual ~Device() = default;

    /// The platform's code and the runtime's version, such as "LINUX 6.4.2".
    virtual QString runtimeVersion() const;
    /// "en" or "es_MX".
    virtual QString language() const;
    /// The address of the app's own file.
    virtual QString appAddress() const;
    virtual void openInBrowser(const QUrl& url);
    virtual void quit();
};
