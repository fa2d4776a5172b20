#include "platform/Owner.h"

#include <QSet>

namespace {

QSet<const QObject*>& awaitingDeletion()
{
    static QSet<const QObject*> objects;
    return objects;
}

} // namespace

void retire(QObject* object)
{
    if (!object || awaitingDeletion().contains(object))
        return;
    awaitingDeletion().insert(object);
    QObject::connect(object, &QObject::destroyed, [object] { awaitingDeletion().remove(object); });
    object->deleteLater();
}

bool isRetired(const QObject* object)
{
    const QSet<const QObject*>& retired = awaitingDeletion();
    if (retired.isEmpty())
        return false;
    for (; object; object = object->parent()) {
        if (retired.contains(object))
            return true;
    }
    return false;
}

// Out of line: seen inline, QPointer's test for null leads the static analyzer to think that a `this`
// captured by a callback may be null.
Owner::Owner(const QObject* object)
    : m_object(object)
{
}

Handle::Handle(std::shared_ptr<Lease> lease)
    : m_lease(std::move(lease))
{
}

Handle& Handle::operator=(Handle&& other) noexcept
{
    if (this != &other) {
        stop();
        m_lease = std::move(other.m_lease);
    }
    return *this;
}

bool Handle::active() const
{
    return m_lease && m_lease->live();
}

void Handle::stop()
{
    if (m_lease)
        m_lease->ended = true;
    m_lease.reset();
}
