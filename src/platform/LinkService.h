#pragma once

#include <QObject>

/// Reports the link through which the app was installed or opened.
class LinkService : public QObject {
    Q_OBJECT

public:
    /// A report follows each of these, after the call has returned.
    virtual void start() = 0;
    /// The app has been invoked through the service's click scheme.
    virtual void resolveClick(const QString& argument) = 0;

signals:
    /// A JSON map, whose "$canonical_url" is the link if there was one.
    void succeeded(const QString& report);
    void failed(const QString& report);
};
