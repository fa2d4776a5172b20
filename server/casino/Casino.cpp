/*
 * Answers a device that enters a casino game or reports a change of money, and replies in both
 * cases with the details of the account that funds the player's casino play.
 */
#include "server/casino/Casino.h"

#include "server/core/Registry.h"
#include "server/wagers/Funding.h"

namespace server {
namespace {

constexpr int gameCount = 9;

// `game` counts from 0 here and from 1 in a report.
QJsonObject enter(Call& call)
{
    // Called for its range check alone; the number is not used.
    call.form.integer("game", 0, gameCount - 1);
    return {{"player", accountDetails(call, fundingAccount(call, {Play::Casino}))}};
}

QJsonObject bookChange(Call& call)
{
    const Id game = call.form.integer("game", 1, gameCount);
    const Money change = call.form.money("value");
    const Account account = fundingAccount(call, {Play::Casino});
    // A change of zero posts no entry, and the caller still gets his account.
    if (change != Money())
        postEntry(call, {account, change, EntryKind::Casino, Category::Casino, game});
    return {{"player", accountDetails(call, account)}};
}

} // namespace

void addCasino(Registry& registry)
{
    registry.post("wager/benter", enter);
    registry.post("wager/bchange", bookChange);
}

} // namespace server
