/*
 * Turns what the owner types for a game into the JSON that saves his overrides. A new EntryForm
 * takes its marks from the override in force, leave() tidies a field once it has been typed in,
 * and changes() gathers the texts that ask for something. entriesPayload() joins the forms and
 * passes over those without changes.
 */
#include "pitboss/rules/EntryLine.h"

#include "platform/Numbers.h"

namespace pitboss {

namespace {

// The pointer to member lets one loop write any text of an EntryLine. Both total fields share a
// reply name and a member.
struct FieldNames {
    const char* inArt;
    const char* inReply;
    QString EntryLine::*member;
};

// In the order of EntryForm::Field.
const FieldNames FIELDS[] = {
    {"HomeSpread", "home_spread", &EntryLine::homeSpread},
    {"AwaySpread", "away_spread", &EntryLine::awaySpread},
    {"HomePrice", "home_price", &EntryLine::homePrice},
    {"AwayPrice", "away_price", &EntryLine::awayPrice},
    {"HomeMoney", "home_money", &EntryLine::homeMoney},
    {"AwayMoney", "away_money", &EntryLine::awayMoney},
    {"OUTotal", "total", &EntryLine::totalPoints},
    {"OUTotalCopy", "total", &EntryLine::totalPoints},
    {"OUOver", "over_price", &EntryLine::overPrice},
    {"OUUnder", "under_price", &EntryLine::underPrice},
};

// Compares the text and not its value, so just these spellings count as nothing.
bool asksNothing(const QString& text)
{
    return text.isEmpty() || text == "0" || text == "0.00";
}

QString mirrored(const QString& spread)
{
    // These markers hold for both sides alike and have no sign to turn. Otherwise "-3.5 s" becomes
    // "+3.5 s", and both "7" and "+7" become "-7".
    if (spread.isEmpty() || spread == "r" || spread == "*")
        return spread;
    if (spread.startsWith('-'))
        return '+' + spread.mid(1);
    return '-' + spread.mid(spread.startsWith('+') ? 1 : 0);
}

} // namespace

QJsonObject EntryLine::toJson() const
{
    return {{"eventId", eventId},       {"eventTime", toInteger(eventTime)},
            {"period", period},         {"homeSpread", homeSpread},
            {"awaySpread", awaySpread}, {"homePrice", homePrice},
            {"awayPrice", awayPrice},   {"totalPoints", totalPoints},
            {"overPrice", overPrice},   {"underPrice", underPrice},
            {"homeMoney", homeMoney},   {"awayMoney", awayMoney}};
}

QString EntryForm::nameOf(Field field)
{
    return FIELDS[field].inArt;
}

EntryForm::EntryForm(QString eventId, double eventTime, QString period, const std::vector<Json>& entries)
{
    // The event and period must be stored before the search, which compares each entry with them.
    m_unchanged.eventId = std::move(eventId);
    m_unchanged.eventTime = eventTime;
    m_unchanged.period = std::move(period);
    const auto inForce = std::find_if(entries.rbegin(), entries.rend(), [this](const Json& entry) {
        return entry["event_id"].text() == m_unchanged.eventId &&
               entry["period"].text() == m_unchanged.period;
    });
    if (inForce != entries.rend())
        mark(*inForce);
}

void EntryForm::mark(const Json& entry)
{
    for (int field = 0; field < FIELD_COUNT; ++field) {
        const QString value = entry[FIELDS[field].inReply].text();
        // A removal goes into the text, so changes() sends it again unless the owner alters it.
        // Any other value sets only the shade and leaves the field blank: "-3.5,s" is Soft, "-3.5"
        // is Hard.
        if (value == "*")
            m_texts[field] = value;
        else if (!value.isEmpty())
            m_shades[field] = value.indexOf(",s") > 0 ? Shade::Soft : Shade::Hard;
    }
}

void EntryForm::leave(Field field)
{
    // The zero goes before the mirroring, so that "0" empties both spreads instead of putting "-0"
    // on the other side.
    if (asksNothing(m_texts[field]))
        m_texts[field].clear();
    if (field == HomeSpread || field == AwaySpread)
        m_texts[field == HomeSpread ? AwaySpread : HomeSpread] = mirrored(m_texts[field]);
}

std::optional<EntryLine> EntryForm::changes() const
{
    std::optional<EntryLine> line;
    // The second total field comes after the first, and so wins.
    for (int field = 0; field < FIELD_COUNT; ++field) {
        if (asksNothing(m_texts[field]))
            continue;
        // The first change starts the line from the event's ids with empty texts, so fields that
        // ask for nothing stay empty in it.
        if (!line)
            line = m_unchanged;
        (*line).*FIELDS[field].member = m_texts[field];
    }
    return line;
}

QString entriesPayload(const std::vector<EntryForm>& forms)
{
    QJsonArray lines;
    for (const EntryForm& form : forms) {
        if (const std::optional<EntryLine> line = form.changes())
            lines.append(line->toJson());
    }
    return Json(lines).stringify();
}

} // namespace pitboss
