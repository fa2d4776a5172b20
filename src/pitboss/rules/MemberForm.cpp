/*
 * Holds the owner's edits to a member's limits, package and rights, and writes them as the JSON
 * that saves them. Limits stay text while they are edited. maintenancePayload() and markSaved()
 * both convert them with wholeValue(), so the stored limits equal those sent. The payload does not
 * look at valid(), which leaves that test to the caller.
 */
#include "pitboss/rules/MemberForm.h"

#include "Utils/Amounts.h"
#include "platform/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace pitboss {

namespace {

/// A ceiling of 0 is none.
void check(MemberForm::Limit& limit, double ceiling)
{
    // Commas are dropped, so "1,500" reads as 1500. The Unicode option lets \s match spaces such
    // as the non-breaking one.
    static const QRegularExpression ignored(R"([~%&\\;:"',<>?#\s])",
                                            QRegularExpression::UseUnicodePropertiesOption);
    const double value = toNumber(QString(limit.text).remove(ignored));
    // With a ceiling of 500, 500 passes and 501 fails. A finite number that fails is still
    // reformatted below.
    limit.valid = std::isfinite(value) && value >= 0 && !(ceiling > 0 && value > ceiling);
    // What is no number stays as typed: shown as zero, it would pass the next check.
    if (std::isfinite(value))
        limit.text = formatNumbers(value);
}

qint64 wholeValue(const MemberForm::Limit& limit)
{
    return toInteger(toNumber(stripCommas(limit.text)));
}

} // namespace

MemberForm::MemberForm(Player member)
    : player(std::move(member))
{
    showStoredLimits();
}

void MemberForm::showStoredLimits()
{
    game.text = formatNumbers(player.gameLimit);
    week.text = formatNumbers(player.weekLimit);
}

void MemberForm::checkLimits(const Packages& packages)
{
    // An active member with a package is held to that one, and anyone else to the package chosen
    // next. If none is found, only the ceiling falls away.
    const bool inForce = player.active && !player.token.isEmpty();
    const ZiruTokenData* governing = findPackage(packages, inForce ? player.token : player.next);
    check(game, governing ? governing->gameLimit : 0);
    check(week, governing ? governing->weekLimit : 0);
}

void MemberForm::choosePackage(const ZiruTokenData& package)
{
    player.next = package.id;
    // For an inactive member a package limit of 500 replaces the stored one, while a limit of 0
    // leaves it alone.
    if (!player.active && package.gameLimit > 0)
        player.gameLimit = package.gameLimit;
    if (!player.active && package.weekLimit > 0)
        player.weekLimit = package.weekLimit;
    showStoredLimits();
}

void MemberForm::markSaved()
{
    player.gameLimit = double(wholeValue(game));
    player.weekLimit = double(wholeValue(week));
}

QString maintenancePayload(const std::vector<MemberForm>& forms)
{
    QJsonObject data;
    for (const MemberForm& form : forms) {
        const Player& player = form.player;
        // No next package is sent as null, not as an empty string.
        QJsonObject entry{{"next", player.next.isEmpty() ? QJsonValue() : player.next},
                          {"game_limit", wholeValue(form.game)},
                          {"week_limit", wholeValue(form.week)}};
        for (size_t right = 0; right < RIGHT_FIELDS.size(); ++right)
            entry[RIGHT_FIELDS[right]] = player.rights[right];
        data[player.id] = entry;
    }
    return Json(data).stringify();
}

} // namespace pitboss
