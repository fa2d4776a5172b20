/*
 * Sends requests to the pages under /sim/ through the platform's HTTP client and reduces each
 * answer to one Json value. Callers have a single test to make, `exists()`, for a failed request
 * and a refusal alike.
 */
#include "desktop/LocalBackend.h"

#include "platform/Platform.h"

namespace desktop {
namespace {

Http::Callback reading(LocalBackend::Callback done)
{
    return [done = std::move(done)](const HttpResult& result) {
        const Json reply = Json::parse(result.body);
        // A body without a truthy `success` counts as a refusal even when the HTTP request itself
        // went well.
        done(result.ok() && reply["success"].truthy() ? reply : Json());
    };
}

} // namespace

LocalBackend::LocalBackend(const QString& serverAddress)
    : m_address(serverAddress + "/sim/")
{
}

void LocalBackend::get(const QString& path, Owner owner, Callback done) const
{
    Platform::current().http().get(m_address + path, std::move(owner), reading(std::move(done)));
}

void LocalBackend::post(const QString& path, const Form& form, Owner owner, Callback done) const
{
    Platform::current().http().post(m_address + path, form, std::move(owner), reading(std::move(done)));
}

} // namespace desktop
