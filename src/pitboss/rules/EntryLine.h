#pragma once

#include "Utils/Json.h"

#include <array>

namespace pitboss {

/// The owner's overrides of one game and period, as he typed them: a value, "*" to remove the line, "r" to
/// remove the shade, or a value with " s" or " h" for a soft or a hard shade. An empty one is unchanged.
struct EntryLine {
    QString eventId;
    /// UTC seconds.
    double eventTime = 0;
    QString period;
    QString homeSpread, awaySpread;
    QString homePrice, awayPrice;
    QString totalPoints;
    QString overPrice, underPrice;
    QString homeMoney, awayMoney;

    QJsonObject toJson() const;
};

enum class Shade { None, Soft, Hard };

/// The ten fields of one game, and the marks of the overrides that are in force on it.
class EntryForm {
public:
    enum Field {
        HomeSpread,
        AwaySpread,
        HomePrice,
        AwayPrice,
        HomeMoney,
        AwayMoney,
        OUTotal,
        OUTotalCopy,
        OUOver,
        OUUnder,
        FIELD_COUNT
    };
    /// The name of the field in a row's art.
    static QString nameOf(Field field);

    /// `entries` holds the room's overrides of every game and period. Of two for this one, the later counts.
    EntryForm(QString eventId, double eventTime, QString period, const std::vector<Json>& entries);

    const QString& text(Field field) const { return m_texts[field]; }
    Shade shade(Field field) const { return m_shades[field]; }
    void type(Field field, const QString& text) { m_texts[field] = text; }
    /// The owner has left the field: a zero is dropped, and a spread is mirrored on the other side.
    void leave(Field field);

    /// Nothing when no field asks for a change.
    std::optional<EntryLine> changes() const;

private:
    void mark(const Json& entry);

    EntryLine m_unchanged;
    std::array<QString, FIELD_COUNT> m_texts;
    std::array<Shade, FIELD_COUNT> m_shades{};
};

/// The `data` that saves the forms.
QString entriesPayload(const std::vector<EntryForm>& forms);

} // namespace pitboss
