/*
 * Uploads wagers strictly one at a time and takes their risk from the user's purse as they are
 * accepted. Each send() checks one wager, posts it and, on success, calls itself for the next
 * index. The purse, the room and whether to charge at all are fixed when the upload starts, so a
 * user who moves elsewhere meanwhile doesn't change where the rest goes. The requests belong to
 * the main object and not to the owner, who is only asked whether it is alive before each event.
 */
#include "sports/lines/WagerUpload.h"

#include "Utils/Amounts.h"
#include "Utils/Log.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

#include <numeric>

namespace sports {
namespace {

// Kept alive by the callbacks of the request under way.
class Upload : public std::enable_shared_from_this<Upload> {
public:
    Upload(std::vector<WagerRequest> wagers, Owner owner, UploadEvents events)
        : m_wagers(std::move(wagers))
        , m_owner(std::move(owner))
        , m_events(std::move(events))
    {
    }

    void send(size_t index)
    {
        // An empty list also ends here, so `complete` is then announced before sendDataToDB()
        // returns.
        if (index == m_wagers.size())
            return announce(m_events.complete);
        const WagerRequest& wager = m_wagers[index];
        // The check comes before each request, not once for all. A cancel can thus follow wagers
        // that were already accepted, and those stay placed.
        if (m_charged && !affordable(wager.risk))
            return announce(m_events.cancel);

        Params form = wager.form;
        if (m_room)
            form["room_id"] = m_room->id;
        Utils::debug("BetLine", Json(form));
        const auto self = shared_from_this();
        Call(&getMain(), wager.action, form)
            .loading(t("app-message-uploading", "Uploading Bets"))
            .movesChips([self, index](const Reply&) { self->charge(index); })
            .intercept([self](const Reply& reply) {
                // onFailure passes this flag on, so it has to be recorded here first. It is true
                // only when the server itself answered with a failure.
                self->m_refused = reply.failed() && !reply.fromTransport();
                return false;
            })
            .onFailure([self] { self->announce(self->m_events.failed, self->m_refused); })
            .send([self, index](const Reply& reply) {
                // The id is announced before the next request starts, so ids arrive in the order
                // of the wagers.
                self->announce(self->m_events.accepted, reply["wager"]["id"].text());
                self->send(index + 1);
            });
    }

private:
    template <typename Handler, typename... Args>
    void announce(const Handler& handler, const Args&... args) const
    {
        if (handler && m_owner.alive())
            handler(args...);
    }

    bool affordable(double risk) const
    {
        // The limit is read from m_room only for the room purse, as there may be no room
        // otherwise. A risk equal to the chips or to the limit passes.
        const char* obstacle = risk > getMain().getChips(m_purse)                   ? "Not Enough Chips!"
                               : m_purse == Purse::Room && risk > m_room->gameLimit ? "Bet is too large!"
                                                                                    : nullptr;
        if (obstacle)
            Utils::debug(obstacle);
        return !obstacle;
    }

    void charge(size_t index) const
    {
        ZiruMain& main = getMain();
        UserInfo& user = main.getUser();
        const bool leg = m_wagers[index].charge == WagerRequest::Charge::Leg;
        // The room purse belongs to whichever room the user is in by now.
        const bool otherRoom = m_purse == Purse::Room && user.casino && user.casino->id != m_room->id;
        // With three legs of 50, the first two return here and the third takes 50 once. A leg that
        // isn't last in the list is never charged, so a list should hold the legs of one ticket
        // and nothing else.
        if (!m_charged || otherRoom || (leg && index + 1 < m_wagers.size()))
            return;

        double& balance = user.purse(m_purse);
        // A risk of 20 turns 100.75 into 80 for a wager, but into 80.75 for a leg.
        balance = (leg ? balance : std::trunc(balance)) - m_wagers[index].risk;
        if (m_owner.alive())
            main.showPurse(m_purse);
        else
            main.redrawPurse();
    }

    const std::vector<WagerRequest> m_wagers;
    const Owner m_owner;
    const UploadEvents m_events;
    const Purse m_purse = getMain().getUser().wagerPurse();
    const std::optional<PitbossCasinoInfo> m_room = getMain().getUser().casino;
    const bool m_charged = getMain().getUser().tMode != MODE_BETAFRIEND;
    bool m_refused = false;
};

} // namespace

void sendDataToDB(std::vector<WagerRequest> wagers, Owner owner, UploadEvents events)
{
    // send() uses shared_from_this(), so the object must be held by a shared pointer.
    std::make_shared<Upload>(std::move(wagers), std::move(owner), std::move(events))->send(0);
}

void sendDataToDB(const BetList& bets, Owner owner, UploadEvents events)
{
    using namespace CasinoRemoteService;
    std::vector<WagerRequest> wagers;
    for (const ZiruLineBet& bet : bets) {
        Params form = bet.form();
        form["tmode"] = getMain().getUser().tMode;
        if (bet.BetType == BetKind::Straight)
            wagers.push_back({WAGER_CREATE_STRAIGHT, form, bet.Risk});
        else
            wagers.push_back({WAGER_CREATE_PARLAY, form, bet.Risk, WagerRequest::Charge::Leg});
    }
    sendDataToDB(std::move(wagers), std::move(owner), std::move(events));
}

void showGameLimit()
{
    // value() throws when the user is in no room.
    const double limit = getMain().getUser().casino.value().gameLimit;
    getMain().showError(t("app-horses-message-bet-large", "Bet is too large") + '\n' +
                        t("app-horses-message-bet-max", "Max bet is") + formatNumbers(limit));
}

bool validateRisks(const std::vector<double>& risks)
{
    ZiruMain& main = getMain();
    const UserInfo& user = main.getUser();
    const Purse purse = user.wagerPurse();
    const auto aboveLimit = [&](double risk) { return risk > user.casino->gameLimit; };
    if (purse == Purse::Room && std::ranges::any_of(risks, aboveLimit)) {
        showGameLimit();
        return false;
    }
    // Two risks of 60 each fit a purse of 100, but their sum of 120 doesn't. The start value is
    // 0.0 because a plain 0 would make the sum an int and drop fractions.
    if (std::accumulate(risks.begin(), risks.end(), 0.0) > main.getChips(purse)) {
        main.showError(t("app-message-not-enough-chips", "Not Enough Chips!"));
        return false;
    }
    return true;
}

} // namespace sports
