/*
 * Puts the machine's services together: parts that the caller left empty get their defaults, and
 * then audio, network and stage are built on top. The current pointer is set before any of them,
 * so their constructors can already call current().
 */
#include "platform/Platform.h"

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Random.h"
#include "platform/SecretStore.h"
#include "platform/Stage.h"

#include <QCoreApplication>

namespace {

Platform* currentPlatform = nullptr;

} // namespace

Platform::Platform(Parts parts)
    : m_parts(std::move(parts))
{
    currentPlatform = this;
    if (!m_parts.clock)
        m_parts.clock = std::make_shared<Clock>();
    if (!m_parts.random)
        m_parts.random = std::make_shared<Random>();
    if (!m_parts.device)
        m_parts.device = std::make_shared<Device>();
    if (!m_parts.secrets)
        m_parts.secrets = std::make_shared<Keychain>();
    m_audio = std::make_unique<Audio>(m_parts.audible);
    m_http = std::make_unique<Http>();
    m_stage = std::make_unique<Stage>();
}

Platform::~Platform()
{
    // Objects waiting for deleteLater are destroyed now, while the stage and current() still exist
    // for their destructors.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_stage.reset();
    currentPlatform = nullptr;
}

Platform& Platform::current()
{
    return *currentPlatform;
}
