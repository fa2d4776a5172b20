/*
 * Keeps secrets through QtKeychain jobs. Each call starts a job and returns without waiting; a
 * read passes its result on when the job finishes, while a write picks between storing and
 * deleting by whether the secret is empty.
 */
#include "platform/SecretStore.h"

#include "platform/UncaughtErrors.h"

#include <qt6keychain/keychain.h>

namespace {

// Jobs run one after another, in the order they were started, and delete themselves.
template <typename Job>
Job* newJob(const QString& key)
{
    auto* job = new Job("Kavomark");
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

void Keychain::read(const QString& key, Owner owner, std::function<void(const QString&)> callback)
{
    auto* job = newJob<QKeychain::ReadPasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished,
                     [job, owner = std::move(owner), callback = std::move(callback)] {
                         // The owner may have gone while the job was running, so this is checked
                         // only now.
                         if (owner.alive())
                             UncaughtErrors::guard([&] {
                                 // Every error, a missing entry included, becomes an empty text,
                                 // so callers can't tell them apart.
                                 callback(job->error() == QKeychain::NoError ? job->textData() : QString());
                             });
                     });
    job->start();
}

void Keychain::write(const QString& key, const QString& secret)
{
    if (secret.isEmpty()) {
        newJob<QKeychain::DeletePasswordJob>(key)->start();
        return;
    }
    auto* job = newJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(secret);
    job->start();
}
