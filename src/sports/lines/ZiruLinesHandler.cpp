/*
 * Fetches the games of the selected leagues for one period and answers questions about them from
 * memory. RetrieveLines() sends the request, readReply() rebuilds the list and its index by event,
 * and `complete` is emitted only after that, so listeners see the new list. Until a reply
 * succeeds, the former lines and active period remain in use. Lookups work on that list, which
 * closeStartedGames() trims as games begin.
 */
#include "sports/lines/ZiruLinesHandler.h"

#include "Utils/Log.h"
#include "platform/Clock.h"
#include "shell/Call.h"
#include "shell/LeagueCache.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace sports {

ZiruLinesHandler::ZiruLinesHandler(QList<LeagueSelection> leagues, QJsonObject extraFields, QObject* owner)
    : QObject(owner)
    , m_leagues(std::move(leagues))
    , m_extraFields(std::move(extraFields))
{
}

void ZiruLinesHandler::update(QList<LeagueSelection> leagues)
{
    m_leagues = std::move(leagues);
    m_request.stop();
}

void ZiruLinesHandler::RetrieveLines(const QString& roomId, const QString& period, bool entry)
{
    Utils::debugInfo("Get Games for", period);
    QStringList sportIds, leagueIds;
    // Both lists keep the order of the selections, so the nth sport belongs to the nth league. Two
    // leagues of one sport name that sport twice.
    for (const LeagueSelection& league : std::as_const(m_leagues)) {
        sportIds << league.SportID;
        leagueIds << league.LeagueID;
    }
    Params fields{{"sport", sportIds.join(',')},
                  {"league", leagueIds.join(',')},
                  {"entry", int(entry)},
                  {"room_id", roomId},
                  {"into", getMain().locale()}};
    // The field has room for one team, so it is sent only when a single league is selected.
    if (m_leagues.size() == 1)
        fields["team"] = m_leagues.first().TeamID;
    // Written last, so an extra field replaces a standard one of the same name.
    for (auto extra = m_extraFields.constBegin(); extra != m_extraFields.constEnd(); ++extra)
        fields[extra.key()] = extra.value();

    Call(this, CasinoRemoteService::PROVIDER2_GAMES, fields)
        .loading(t("app-message-loading-lines", "Loading Lines"))
        .latest(m_request)
        .onFailure([this] { emit failed(); })
        .send([this, period](const Reply& reply) {
            // The period is the one captured with the request, because the reply has to be read
            // for what was asked.
            readReply(reply, period);
            emit complete();
        });
}

void ZiruLinesHandler::readReply(const Json& reply, const QString& period)
{
    m_activePeriod = period;
    // A reply without entries leaves the earlier ones in place, unlike the periods and lines,
    // which are always replaced.
    if (reply.has("entries"))
        m_entries = reply["entries"].list();
    m_periods.clear();
    for (const Json& code : reply["periods"].list())
        m_periods << code.text();

    // The index holds positions in m_lines, so the two must be cleared and filled together.
    m_lines.clear();
    m_indexOfEvent.clear();
    const QDateTime fetched = currentTime().toUTC();
    for (const Json& game : reply["games"].list()) {
        if (!game["lines"].has(period))
            continue;
        ZiruLine line = ZiruLine::fromJson(game, period, fetched);
        if (!line.getValidity()) {
            Utils::debug("Line Not Valid! Failed!");
            continue;
        }
        line.LeagueName = getLeagueNameFromID(game["lId"].text());
        // The size before push_back() is the position that this line is about to take. If an event
        // comes twice, both lines are kept but the index stays with the first.
        if (!m_indexOfEvent.contains(line.eventID))
            m_indexOfEvent.insert(line.eventID, m_lines.size());
        m_lines.push_back(std::move(line));
    }
}

const ZiruLine* ZiruLinesHandler::GetLineByEventID(const QString& eventId) const
{
    const auto found = m_indexOfEvent.find(eventId);
    return found == m_indexOfEvent.end() ? nullptr : &m_lines[*found];
}

bool ZiruLinesHandler::offers(const QString& eventId, const QString& period) const
{
    const ZiruLine* line = GetLineByEventID(eventId);
    return line && line->hasActivePeriod(period);
}

std::vector<ZiruLine> ZiruLinesHandler::GetLinesForLeague(const QString& sportId,
                                                          const QString& leagueId) const
{
    const double leagueNumber = toNumber(leagueId);
    const double sportNumber = toNumber(sportId);
    const QString sportName = getSportNameFromID(sportId);
    std::vector<ZiruLine> lines;
    for (const ZiruLine& line : m_lines) {
        // The id may match either as a number or as text. A game that has lost the active period,
        // for instance because it started, is left out.
        if ((line.LeagueID == leagueNumber || line.LeagueVal == leagueId) &&
            line.hasActivePeriod(m_activePeriod)) {
            lines.push_back(line);
            // Only the returned copy is put under the caller's sport; the stored line keeps its
            // own.
            lines.back().SportID = sportNumber;
            lines.back().SportName = sportName;
        }
    }
    return lines;
}

QString ZiruLinesHandler::getLeagueNameFromID(const QString& id) const
{
    // The selection's own name comes first, then the division leagues. The bare id is the last
    // resort, so a title is not left blank.
    const auto selected = std::ranges::find(m_leagues, id, &LeagueSelection::LeagueID);
    if (selected != m_leagues.end() && !selected->League.isEmpty())
        return selected->League;
    const QString division = getMain().leagues().divLeagues()[id].text();
    return division.isEmpty() ? id : division;
}

QString ZiruLinesHandler::titleOf(const LeagueSelection& league) const
{
    return getSportNameFromID(league.SportID) + " - " +
           (league.League.isEmpty() ? getLeagueNameFromID(league.LeagueID) : league.League);
}

void ZiruLinesHandler::closeStartedGames()
{
    const QDateTime now = currentTime().toUTC();
    for (ZiruLine& line : m_lines) {
        if (!line.hasStarted(now))
            continue;
        // The line itself stays, so it can still be found by event, and periods outside
        // START_PERIODS remain on offer.
        for (const QString& period : START_PERIODS)
            line.delActivePeriod(period);
    }
}

} // namespace sports
