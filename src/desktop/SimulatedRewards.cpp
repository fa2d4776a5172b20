/*
 * Shows pretend adverts whose text and payout come from the local server. Both classes open a
 * dialog, fill it in when the reward for their source arrives, and claim that reward only after
 * the dialog has ended in success. The claim names the user, so the id has to be set beforehand.
 */
#include "desktop/SimulatedRewards.h"

#include "desktop/StandIn.h"
#include "platform/Clock.h"
#include "platform/TextField.h"

namespace desktop {
namespace {

constexpr Millis VIDEO_LENGTH = 5s;
constexpr int VIDEO_FPS = 30;

void showReward(const LocalBackend& backend, const QString& source, const StandIn* dialog)
{
    // The dialog owns the request, because the callback writes to it and the user may close it
    // before the reply arrives.
    backend.get("rewards", dialog, [source, dialog](const Json& reply) {
        const Json reward = reply["rewards"][source];
        dialog->clip().text("Task").setText(reward.exists() ? reward["task"].text()
                                                            : "The local server did not answer.");
        dialog->clip().text("Reward").setText(reward["text"].text());
    });
}

} // namespace

SimulatedRewardedVideo::SimulatedRewardedVideo(const QString& serverAddress)
    : m_backend(serverAddress)
{
}

void SimulatedRewardedVideo::play(const QString&)
{
    StandIn* player = &StandIn::open("desktop/VideoAd", this, [this](Outcome outcome) {
        emit finished(outcome == Outcome::Succeeded);
        // A cancelled video gives `finished(false)` alone, a failed one adds `rewarded(false)`,
        // and after a success `rewarded` waits for the server's answer.
        if (outcome == Outcome::Failed)
            emit rewarded(false);
        if (outcome == Outcome::Succeeded) {
            m_backend.post("rewards/claim", {{"user", m_userId}, {"source", "video"}}, this,
                           [this](const Json& reply) { emit rewarded(reply.exists()); });
        }
    });
    showReward(m_backend, "video", player);
    // Progress is measured from the uptime, not counted in frames, so dropped frames do not
    // lengthen the video. The value shown is capped at 1 before the dialog ends as a success.
    const auto showFrame = [player, start = uptime()] {
        const double progress = (uptime() - start) / VIDEO_LENGTH;
        player->clip().setProperty("progress", std::min(progress, 1.0));
        if (progress >= 1)
            player->finish(Outcome::Succeeded);
    };
    everyFrame(player, showFrame, VIDEO_FPS);
    emit started();
}

SimulatedOfferWall::SimulatedOfferWall(const QString& serverAddress)
    : m_backend(serverAddress)
{
}

void SimulatedOfferWall::open(const QString& touchpoint)
{
    const auto onChoice = [this, touchpoint](Outcome outcome) {
        // Reported before the claim is sent, so `BalanceUpdate` comes after `Closed`.
        emit happened(Event::Closed, touchpoint);
        if (outcome == Outcome::Succeeded)
            complete(touchpoint);
    };
    showReward(m_backend, touchpoint, &StandIn::open("desktop/OfferWall", this, onChoice));
    emit happened(Event::Opened, touchpoint);
}

void SimulatedOfferWall::complete(const QString& touchpoint)
{
    m_backend.post("rewards/claim", {{"user", m_userId}, {"source", touchpoint}}, this,
                   [this, touchpoint](const Json& reply) {
                       if (!reply.exists())
                           return;
                       // Earnings add up per touchpoint until `withdraw` takes them out: 50 and
                       // then 30 make 80. The sum is updated before the event, so a listener may
                       // withdraw at once.
                       m_earned[touchpoint] += reply["amount"].integer();
                       emit happened(Event::BalanceUpdate, touchpoint);
                   });
}

} // namespace desktop
