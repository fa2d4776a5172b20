#include "server/wagers/Funding.h"

namespace server {

Mode modeOf(const Call& call)
{
    return call.form.has("tmode") ? Mode(call.form.integer("tmode", 0, 2)) : Mode::Sports;
}

Id roomOf(Call& call)
{
    require(!call.form.has("room_id"), "There is no such room", Code::NotFound);
    return 0;
}

Account reportAccount(Call& call)
{
    const Id room = roomOf(call);
    return {call.user().id, room ? Purse::Room : Purse::Chips, room};
}

Account fundingAccount(Call& call, const Stake& /*stake*/)
{
    const Id user = call.user().id;
    const Id room = roomOf(call);
    if (modeOf(call) == Mode::Tournament)
        return {user, Purse::Tournament};
    return {user, room ? Purse::Room : Purse::Chips, room};
}

QJsonObject accountDetails(Call& call, const Account& account)
{
    return {{"id", idText(account.user)}, {"chips", balance(call, account).chips()}};
}

} // namespace server
