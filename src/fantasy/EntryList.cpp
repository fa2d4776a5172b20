/*
 * Loads the user's entries for the derived screens, as a list or one in detail, and hands the
 * parsed reply to their callback. Both requests are tracked in the same m_request.
 */
#include "fantasy/EntryList.h"

#include "shell/Call.h"
#include "shell/Phrases.h"

namespace fantasy {

void EntryList::loadContests(const RemoteAction& action,
                             std::function<void(std::vector<FantasyContest>)> onLoaded)
{
    // The old rows go before the request is sent, so none can be clicked during the wait.
    clearRows();
    Call(this, action)
        .loading(t("app-fantasy-loading-list", "Loading List"))
        .latest(m_request)
        .send([onLoaded = std::move(onLoaded)](const Reply& reply) {
            onLoaded(FantasyContest::getVector(reply["contests"]));
        });
}

void EntryList::loadEntry(const QString& entryId, std::function<void(const EntryDetails&)> onLoaded)
{
    Call(this, CasinoRemoteService::FANTASY_ENTRY_DETAILS, {{"id", entryId}})
        .loading(t("app-fantasy-loading-details", "Loading Details"))
        .latest(m_request)
        .send([onLoaded = std::move(onLoaded)](const Reply& reply) { onLoaded(EntryDetails(reply)); });
}

} // namespace fantasy
