#pragma once

#include "platform/Owner.h"

/// Protected storage for tokens.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// The callback runs later, with an empty text when nothing is stored or nothing can be.
    virtual void read(const QString& key, Owner owner, std::function<void(const QString&)> callback) = 0;
    /// An empty secret deletes the entry.
    virtual void write(const QString& key, const QString& secret) = 0;
};

/// The system's keychain. Without one nothing is stored: there is no fallback to a file.
class Keychain : public SecretStore {
public:
    void read(const QString& key, Owner owner, std::function<void(const QString&)> callback) override;
    void write(const QString& key, const QString& secret) override;
};
