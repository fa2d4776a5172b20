/*
 * Lets a room's owner replace single values of a game's line and lays these replacements over a
 * line on request. A posted entry is checked field by field and kept as one row for each room,
 * game, period and field. shadedLine reads the rows back and runs the matching setters on the line
 * it was handed, while overrideEntries turns them into text for the owner's form. The table of
 * fields ties the parts together: it holds the request key, the stored name, the kind of check and
 * the setter.
 */
#include "server/rooms/Overrides.h"

#include "server/core/Registry.h"
#include "server/rooms/Members.h"
#include "server/rooms/Rooms.h"

namespace server {
namespace {

enum class Quantity { Spread, Total, Price };

/// One of the nine values of a line that an owner can override.
struct Field {
    // The key in the posted entry.
    const char* sentAs;
    // The name stored in the `field` column and sent back by overrideEntries. Rows are matched to
    // a field by this text, so after a change the rows already stored would no longer apply.
    const char* listedAs;
    Quantity quantity;
    /// Without a value it takes the offer off the board.
    void (*apply)(Line&, std::optional<double>);
};

template <Offer Line::*side>
void setSpread(Line& line, std::optional<double> points)
{
    // New points keep the price that is already there: with a price of -115 in place, points of
    // -3.5 give -3.5 at -115. Without points the whole offer goes back to its default.
    line.*side = points ? Offer{*points, (line.*side).price} : Offer();
}

template <Offer Line::*side>
void setSpreadPrice(Line& line, std::optional<double> price)
{
    (line.*side).price = int(price.value_or(0));
}

template <int Line::*member>
void setPrice(Line& line, std::optional<double> price)
{
    line.*member = int(price.value_or(0));
}

void setTotal(Line& line, std::optional<double> total)
{
    // Over and under share the one total, so its removal clears both prices.
    line.total = total.value_or(0);
    if (!total)
        line.overPrice = line.underPrice = 0;
}

// Prices first, so that removed points take their price with them.
constexpr Field fields[] = {
    {"homePrice", "home_price", Quantity::Price, setSpreadPrice<&Line::homeSpread>},
    {"awayPrice", "away_price", Quantity::Price, setSpreadPrice<&Line::awaySpread>},
    {"overPrice", "over_price", Quantity::Price, setPrice<&Line::overPrice>},
    {"underPrice", "under_price", Quantity::Price, setPrice<&Line::underPrice>},
    {"homeMoney", "home_money", Quantity::Price, setPrice<&Line::homeMoney>},
    {"awayMoney", "away_money", Quantity::Price, setPrice<&Line::awayMoney>},
    {"homeSpread", "home_spread", Quantity::Spread, setSpread<&Line::homeSpread>},
    {"awaySpread", "away_spread", Quantity::Spread, setSpread<&Line::awaySpread>},
    {"totalPoints", "total", Quantity::Total, setTotal},
};

bool isSensible(Quantity quantity, double value)
{
    // A price is a whole number from 100 to 10,000 with either sign: -110 passes, while 50 and
    // -110.5 do not.
    if (quantity == Quantity::Price)
        return value == std::trunc(value) && std::abs(value) >= 100 && std::abs(value) <= 10'000;
    // Doubling tests for half points: 3.5 becomes 7 and passes, 3.25 becomes 6.5 and fails. A
    // spread may be zero or negative, a total may not.
    return 2 * value == std::trunc(2 * value) && std::abs(value) <= 500 &&
           (quantity == Quantity::Spread || value > 0);
}

// The house's lines never move, so a soft shade differs from a hard one only in how it is shown.
void store(Context& context, Id room, const Game& game, const Period& period, const Field& field,
           const QString& text)
{
    // "r" deletes the row, so the line's own value shows again. "*" below keeps a row with a null
    // value instead, which takes the offer off.
    if (text == "r") {
        context.db.run("DELETE FROM overrides WHERE room_id = ? AND game_id = ? AND period = ? AND field = ?",
                       {room, game.id, period.code, field.listedAs});
        return;
    }
    // "-3.5 s" is split into "-3.5" and "s". Without a letter the shade is stored as hard.
    static const QRegularExpression shaded(R"(^([+-]?(?:\d+\.?\d*|\.\d+))\s*([sh]?)$)");
    const QRegularExpressionMatch match = shaded.match(text);
    const std::optional<double> value =
        text == "*" ? std::nullopt : std::optional(match.captured(1).toDouble());
    // "*" does not match the pattern either, but it has no value and so skips this check. Any
    // other text that fails to match has been read as 0 by now, which is why the match itself must
    // be tested.
    if (value && (!match.hasMatch() || !isSensible(field.quantity, *value))) {
        throw Refusal(QString("\"%1\" is not a valid %2 for %3.")
                          .arg(text.left(20), QString(field.listedAs).replace('_', ' '), game.title()));
    }
    // The key of the table is room, game, period and field, so a new value replaces the earlier
    // one. The game's end is copied into the row so that old rows can be found without looking up
    // the game.
    context.db.run("INSERT OR REPLACE INTO overrides (room_id, game_id, period, field, value, soft, ends_at) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {room, game.id, period.code, field.listedAs, value, match.captured(2) == "s", game.end()});
}

QJsonObject saveOverrides(Call& call)
{
    const Room room = ownRoom(call);
    for (const auto& element : call.form.json("data").array()) {
        const QJsonObject entry = element.toObject();
        const std::optional<Game> game = findGame(entry["eventId"].toString().toLongLong());
        // An unknown game leaves the period null as well, so the one check below covers both.
        const Period* period = game ? findPeriod(game->league->sport, entry["period"].toString()) : nullptr;
        require(period, "There is no such game or period", Code::NotFound);
        for (const Field& field : fields) {
            // An empty or absent field leaves a stored override as it is. A JSON number also reads
            // as empty here, so values have to come as strings.
            if (const QString text = entry[field.sentAs].toString().trimmed().toLower(); !text.isEmpty())
                store(call, room.id, *game, *period, field, text);
        }
    }
    call.db.run("DELETE FROM overrides WHERE room_id = ? AND ends_at <= ?", {room.id, call.now});
    return {};
}

} // namespace

Line shadedLine(Context& context, Line line, const Game& game, const Period& period, Id room)
{
    const auto rows =
        context.db.all("SELECT * FROM overrides WHERE room_id = ? AND game_id = ? AND period = ?",
                       {room, game.id, period.code});
    // The fields form the outer loop so that the setters run in the order of the table, whatever
    // order the rows come in.
    for (const Field& field : fields) {
        for (const Row& row : rows) {
            if (row.text("field") == field.listedAs)
                field.apply(line, row.isNull("value") ? std::nullopt : std::optional(row.real("value")));
        }
    }
    return line;
}

QJsonArray overrideEntries(Context& context, Id room)
{
    // Gathers the rows of one game and period into one object, ordered by game id and then by
    // period.
    std::map<std::pair<Id, QString>, QJsonObject> entries;
    for (const Row& row :
         context.db.all("SELECT * FROM overrides WHERE room_id = ? AND ends_at > ?", {room, context.now})) {
        QJsonObject& entry = entries[{row.id("game_id"), row.text("period")}];
        entry["event_id"] = idText(row.id("game_id"));
        entry["period"] = row.text("period");
        // A soft -3.5 becomes "-3.5,s". The six significant digits that QString::number gives are
        // enough for the values isSensible lets through.
        entry[row.text("field")] =
            row.isNull("value") ? "*" : QString::number(row.real("value")) + (row.flag("soft") ? ",s" : ",h");
    }
    return toJsonArray(entries, [](const auto& entry) { return entry.second; });
}

void addLineEntry(Registry& registry)
{
    registry.post("provider2/pitboss", saveOverrides);
}

} // namespace server
