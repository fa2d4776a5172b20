#pragma once

#include "Utils/Json.h"
#include "platform/Http.h"

namespace desktop {

/// The far end of the stand-ins: the local server's pages under /sim/. A callback gets an undefined value
/// when the server refuses or does not answer.
class LocalBackend {
public:
    using Callback = std::function<void(const Json&)>;

    explicit LocalBackend(const QString& serverAddress);

    void get(const QString& path, Owner owner, Callback done) const;
    void post(const QString& path, const Form& form, Owner owner, Callback done) const;

private:
    QString m_address;
};

} // namespace desktop
