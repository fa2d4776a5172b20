/*
 * Turns the selection text of one wager into the combinations it stands for, the texts shown to
 * the user and the fields of the request. setSelection comes first: it stores the text and works
 * out the combinations at once, and the risk and the database text then read that stored result.
 * The display text is built from the selection alone.
 */
#include "horses/rules/HorseBet.h"

#include "platform/Numbers.h"

namespace horses {
namespace {

// The order matters: the index plus one is how many entries of PLACES a type covers, so "Show" at
// index 2 covers three.
const QStringList SINGLES{"Win", "Place", "Show"};
const QStringList PLACES{"1st", "2nd", "3rd", "4th"};

} // namespace

HorseBet::HorseBet(QString type, Key key, HorsesTrack track, HorsesRace race)
    : m_type(std::move(type))
    , m_key(key)
    , m_track(std::move(track))
    , m_race(std::move(race))
{
}

bool HorseBet::isExotic() const
{
    return !SINGLES.contains(m_type);
}

void HorseBet::setSelection(const QString& selection)
{
    // Stored before the combinations are worked out, because columns() reads the member.
    m_selection = selection;
    m_combos = isExotic() ? calculateCombos() : Combos();
}

QList<QStringList> HorseBet::columns() const
{
    QList<QStringList> columns;
    // Empty parts between bars are kept, so "1||3" still gives three columns. An empty selection
    // gives one empty column, which keeps parts[0] valid.
    for (const QString& part : m_selection.split('|'))
        columns.append(part.split(',', Qt::SkipEmptyParts));
    return columns;
}

Combos HorseBet::calculateCombos() const
{
    const BetType type = BetType::named(m_type);
    QList<QStringList> parts = columns();
    // Tested before the key, so a Quinella is combined from its first column whatever the key is.
    if (m_type == "Quinella")
        return getCombinationsWithoutRepetitionFrom(parts[0], type.places);
    if (m_key == Key::Box)
        return getPermutationsWithoutRepetitionFrom(parts[0], type.places);
    if (m_key == Key::Keyed)
        return keyedCombos(parts[0], parts.value(1), type.places);

    // A straight bet with the wrong number of columns gets no combinations, and so a risk of 0.
    if (parts.size() != type.columns)
        return {};
    // The server reads the first of a pair as a whole number.
    if (type.columns == 2) {
        // Only this local copy changes; the stored selection keeps the text as it was given.
        for (QString& value : parts[0])
            value = QString::number(toInteger(toNumber(value)));
    }
    return columnCombos(parts, type.isBracket());
}

QString HorseBet::keyText() const
{
    return m_key == Key::Box ? "BOX" : m_key == Key::Keyed ? "BOX WITH KEY" : "";
}

QString HorseBet::getBetType() const
{
    return isExotic() && m_key != Key::Straight ? m_type + ' ' + keyText() : m_type;
}

QString HorseBet::getSelectionValue() const
{
    // A "Place" bet on "3|Name" reads "1st or 2nd - 3 Name". The text is copied because replace()
    // works in place.
    if (!isExotic())
        return PLACES.first(SINGLES.indexOf(m_type) + 1).join(" or ") + " - " +
               QString(m_selection).replace('|', ' ');
    if (m_type == "Quinella")
        return "1st [" + m_selection + ']';
    QStringList parts;
    // The number of parts built so far is the index of the next place's name.
    for (const QStringList& column : columns())
        parts += PLACES.value(parts.size()) + " [" + column.join(", ") + ']';
    return parts.join(" - ");
}

QString HorseBet::getCombosForDatabase(QChar inner, QChar outer) const
{
    QStringList texts;
    for (const QStringList& combination : m_combos)
        texts += combination.join(inner);
    return texts.join(outer);
}

QJsonObject HorseBet::form() const
{
    return {{"bet_type", m_type},
            {"bet_key", keyText()},
            {"bet_selection", getSelectionValue()},
            {"bet_combos", isExotic() ? getCombosForDatabase() : m_selection.section('|', 0, 0)},
            {"event_id", m_race.id},
            {"amount", m_amount},
            {"risk", risk()},
            {"origin", m_track.origin},
            {"track_name", m_track.code},
            {"race_number", m_race.number},
            {"race_time", m_race.uDate}};
}

} // namespace horses
