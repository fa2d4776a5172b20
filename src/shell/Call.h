#pragma once

#include "services/remote/CasinoRemoteService.h"
#include "services/remote/RemoteService.h"

/// A screen's request, with the conventions that every one of them follows:
///
/// - The loading overlay goes down however the request ends.
/// - A refusal goes through checkIfError(); a transport failure shows "Error" with a readable cause.
/// - A reply refuses only when its `success` is false. An acting request (RemoteAction::accepted) is not
///   accepted by a reply that is no JSON object or lacks what its action reads, and that is told to the
///   user like any other failure.
/// - A reply that comes after its owner, its user or a newer request has gone draws nothing.
///
///     Call(this, CasinoRemoteService::BET_GET, {{"id", id}})
///         .loading(t("app-betafriend-loading-bet", "Loading Bet"))
///         .latest(m_betRequest)
///         .send([this](const Reply& reply) { showBet(reply); });
class Call {
public:
    using Handler = std::function<void(const Reply&)>;

    Call(Owner owner, const RemoteAction& action, Params params = {});

    Call& loading(const QString& text);
    /// Replaces the request that `slot` holds. The slot is active until the reply; stopping it drops the
    /// reply.
    Call& latest(Handle& slot);
    /// The request moves chips, so only a JSON object counts as acceptance. `settle` runs on acceptance,
    /// before the success handler and even if the owner has gone, provided that the same user is still signed
    /// in: it must capture values only. A failure is told to that user wherever he is.
    Call& movesChips(Handler settle = {});
    /// What this caller reads of an accepted reply beyond what its action reads, in the same form.
    Call& expecting(const char* marks);
    /// Nobody is waiting: the overlay is left alone, and a transport failure is only logged.
    Call& inBackground();
    /// Sees a refusal first, with the overlay down. Returning true says that the user has been told.
    Call& intercept(std::function<bool(const Reply&)> handler);
    /// The same, for a handler that tells a reply on a failed exchange (`request.isError`) from the server's.
    Call& intercept(std::function<bool(const Request&, const Reply&)> handler);
    /// Runs after any failure has been shown, if the owner still lives: the place to make buttons live again.
    Call& onFailure(std::function<void()> handler);

    void send(Handler onSuccess = {});

private:
    void conclude(const Request& request, const Reply& reply);
    bool isAcceptance(const Reply& reply) const;
    void report(const Request& request, const Reply& reply) const;

    std::shared_ptr<Lease> m_lease;
    RemoteAction m_action;
    Params m_params;
    std::optional<QString> m_loadingText;
    bool m_movesChips = false;
    bool m_inBackground = false;
    const char* m_expected = nullptr;
    Handler m_settle;
    Handler m_onSuccess;
    std::function<bool(const Request&, const Reply&)> m_intercept;
    std::function<void()> m_onFailure;

    int m_userEpoch = 0;
    int m_overlayShowing = 0;
};
