#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <type_traits>

/// Silences the object and its children at once and deletes them later, so that a screen can be closed from
/// inside one of its own handlers.
void retire(QObject* object);
bool isRetired(const QObject* object);

/// The object that a listener, timer, tween, sound or reply callback belongs to, and dies with.
class Owner {
public:
    Owner() = default;
    Owner(const QObject* object); // NOLINT(google-explicit-constructor): callers just pass `this`

    bool alive() const { return m_object && !isRetired(m_object); }
    const QObject* object() const { return m_object; }

private:
    QPointer<const QObject> m_object;
};

/// A callback's right to run, which ends with its owner or on request.
struct Lease {
    Owner owner;
    bool ended = false;

    bool live() const { return !ended && owner.alive(); }
};

/// Lets a timer or listener be stopped before its owner goes. Dropping a handle stops nothing; assigning to
/// one stops what it held, so a member handle never runs two timers.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Lease> lease);
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept;

    bool active() const;
    void stop();

private:
    std::shared_ptr<Lease> m_lease;
};

/// QObject::connect for owners that may be retired. The handler takes all of the signal's arguments or none.
template <typename Sender, typename Base, typename... Args, typename Handler>
QMetaObject::Connection on(const Sender* sender, void (Base::*signal)(Args...), const QObject* owner,
                           Handler handler)
{
    return QObject::connect(sender, signal, owner, [owner, handler](Args... args) {
        if (isRetired(owner))
            return;
        if constexpr (std::is_invocable_v<Handler, Args...>)
            handler(args...);
        else
            handler();
    });
}
