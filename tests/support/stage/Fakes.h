/*
 * Stands in for the device and the secret store with plain public members, which a test can set
 * beforehand and inspect afterwards.
 */
#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/SecretStore.h"

class FakeDevice : public Device {
public:
    QString runtimeVersion() const override { return version; }
    QString language() const override { return locale; }
    void openInBrowser(const QUrl& url) override { opened.append(url); }
    void quit() override { quitRequested = true; }

    QString version = "LINUX 6.4";
    QString locale = "en_US";
    QList<QUrl> opened;
    bool quitRequested = false;
};

class FakeSecrets : public SecretStore {
public:
    void read(const QString& key, Owner owner, std::function<void(const QString&)> callback) override
    {
        /* The secret is looked up now but handed over later, so a write in between does not change
           the answer. An unknown key yields a null string. */
        after(std::move(owner), 0ms, [callback, secret = entries.value(key)] { callback(secret); });
    }
    void write(const QString& key, const QString& secret) override
    {
        if (secret.isEmpty())
            entries.remove(key);
        else
            entries.insert(key, secret);
    }

    QMap<QString, QString> entries;
};
