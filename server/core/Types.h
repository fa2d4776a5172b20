#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <compare>

namespace server {

using namespace std::chrono_literals;

/// The key of a row. Never 0, which stands for "none".
using Id = qint64;

/// Ids travel as text.
inline QString idText(Id id)
{
    return QString::number(id);
}

using Seconds = std::chrono::seconds;
using Instant = std::chrono::sys_seconds;

inline Instant toInstant(const QDateTime& time)
{
    return Instant(Seconds(time.toSecsSinceEpoch()));
}

inline QDateTime toUtc(Instant instant)
{
    return QDateTime::fromSecsSinceEpoch(instant.time_since_epoch().count(), Qt::UTC);
}

/// An exact amount of chips or tokens, in hundredths.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(qint64 cents) { return Money(cents); }
    static constexpr Money whole(qint64 chips) { return Money(chips * 100); }
    /// Rounds to the cent. `chips` must be finite and no further from 0 than `limit()`.
    static Money rounded(double chips) { return Money(qRound64(chips * 100)); }
    /// The most that an amount or a purse can be: up to here a JSON number holds every cent exactly.
    static constexpr Money limit() { return whole(10'000'000'000'000); }

    constexpr qint64 cents() const { return m_cents; }
    /// The form in which amounts go into replies.
    constexpr double chips() const { return double(m_cents) / 100; }
    /// "$1,250", "-$0.50": for messages.
    QString text() const;

    constexpr auto operator<=>(const Money&) const = default; // NOLINT(modernize-use-nullptr)
    constexpr Money operator-() const { return Money(-m_cents); }
    constexpr Money operator+(Money other) const { return Money(m_cents + other.m_cents); }
    constexpr Money operator-(Money other) const { return Money(m_cents - other.m_cents); }
    constexpr Money operator*(qint64 factor) const { return Money(m_cents * factor); }
    constexpr Money& operator+=(Money other) { return *this = *this + other; }

private:
    constexpr explicit Money(qint64 cents)
        : m_cents(cents)
    {
    }

    qint64 m_cents = 0;
};

} // namespace server
