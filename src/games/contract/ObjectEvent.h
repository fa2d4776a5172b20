#pragma once

#include <QVariantMap>

#include <optional>

/// All that passes between the casino and a game module.
struct ObjectEvent {
    /// To the game: `money`, the purse in play, and the player's `name` and `photo`.
    static constexpr auto INFO = "INFO";
    /// To the host: `value`, a signed change of the player's chips. "INFO" answers it before the call
    /// returns.
    static constexpr auto UPDATE = "UPDATE";
    /// To the host: `value` 1 while a paid play is under way, 0 when it is over.
    static constexpr auto GAMEPLAY_STATE_CHANGE = "GAMEPLAY_STATE_CHANGE";

    QString type;
    QVariantMap data;

    /// Nothing when the field is missing or is no finite number.
    std::optional<double> number(const QString& field) const
    {
        bool isNumber = false;
        const double value = data.value(field).toDouble(&isNumber);
        return isNumber && qIsFinite(value) ? std::optional(value) : std::nullopt;
    }
};
