/*
 * Checks the choices for a new contest and turns them into a FantasyContest and into the fields of
 * the server requests. gamesRequest() can be used on a half-filled form, while contest() relies on
 * fault() having found nothing. creationRequest() then works from the finished contest alone.
 * High-school sports take a path of their own throughout, with a chosen state and league in place
 * of the table's league.
 */
#include "fantasy/rules/ContestForm.h"

namespace fantasy {
namespace {

constexpr int LONGEST_NAME = 50;

bool isSchool(const LeagueEntry* sport)
{
    // Needs a sport; callers test the pointer for null first.
    return sport->kind == LeagueEntry::HighSchool;
}

QString idOrZero(const QString& id)
{
    return id.isEmpty() ? "0" : id;
}

} // namespace

std::optional<FormFault> ContestForm::fault(const QDateTime& now) const
{
    if (name.isEmpty())
        return FormFault::EmptyName;
    // A name of 50 passes and one of 51 does not. QString counts UTF-16 units, so an emoji outside
    // the basic plane takes two.
    if (name.size() > LONGEST_NAME)
        return FormFault::LongName;
    if (!sport)
        return FormFault::NoSport;
    if (isSchool(sport) && (schoolState.isEmpty() || schoolLeague.isEmpty()))
        return FormFault::NoLeague;
    if (!day.isValid())
        return FormFault::NoDate;
    // Today is allowed; whether its first game is still to come is tested further down.
    if (day < now.date())
        return FormFault::PastDate;
    if (!firstGame)
        return FormFault::NoGames;
    if (firstGame->hasBegun(now))
        return FormFault::Begun;
    // Written as a negation so that a fee that is not a number fails as well as zero or less.
    if (!(fee > 0))
        return FormFault::NoFee;
    return std::nullopt;
}

FantasyContest ContestForm::contest() const
{
    FantasyContest made;
    made.name = name;
    // `sport` and, further down, `firstGame` are read without a test, which holds because fault()
    // reports a form that lacks either.
    made.sport = sport->sport;
    made.league = sport->league;
    if (isSchool(sport)) {
        made.HSState = schoolState;
        made.HSLeague = schoolLeague;
        // The table's league gives way to the readable name, while the id stays in HSLeague.
        // FantasyContest::leagueIndex() allows for this.
        made.league = schoolLeagueLabel;
    }
    made.type = headToHead ? FantasyContest::HEAD : FantasyContest::CONTEST;
    // Head to head overrides two choices: the size is 2 and multiple entries are off, whatever the
    // form still holds.
    made.size = headToHead ? SMALLEST_SIZE : size;
    made.isMultiple = isMultiple && !headToHead;
    made.winners = winners;
    made.fee = fee;
    made.dates = day.toString(Qt::ISODate);
    made.uDate = firstGame->uDate;
    made.startTime = firstGame->startTime;
    made.isPublic = isPublic;
    return made;
}

std::optional<QJsonObject> ContestForm::gamesRequest() const
{
    if (!day.isValid() || !sport || (isSchool(sport) && schoolLeague.isEmpty()))
        return std::nullopt;
    // Month and day go out without leading zeros: month 3 and day 5 become 3-5, where the ISO text
    // in contest() has 03-05.
    return QJsonObject{{"league", isSchool(sport) ? schoolLeague : sport->league},
                       {"dates", QString("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day())},
                       {"provider", int(isSchool(sport) ? Provider::HighSchool : Provider::Professional)}};
}

int sizeFor(int size, int winners)
{
    // 7 becomes 7 + 1 = 8 and 8 stays 8. The largest size is even, so 99 rises to 100 and no
    // further.
    return winners == FIFTY_FIFTY ? size + size % 2 : size;
}

QJsonObject creationRequest(const FantasyContest& contest, const QStringList& friends)
{
    return {{"name", contest.name},
            {"type", contest.type},
            {"public", int(contest.isPublic)},
            {"multiple", int(contest.isMultiple)},
            {"size", contest.size},
            {"fee", contest.fee},
            {"winners", contest.winners},
            {"date", contest.dates},
            {"start_time", contest.uDate},
            {"sport", contest.sport},
            {"league", contest.league},
            {"ids", friends.join(',')},
            {"hs_league", idOrZero(contest.HSLeague)},
            {"hs_state", idOrZero(contest.HSState)}};
}

} // namespace fantasy
