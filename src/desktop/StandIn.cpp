/*
 * Puts a dialog on the root of the stage and turns its buttons into one of three outcomes for a
 * callback. Code may also end it through `finish`, as the video does when it has played out.
 */
#include "desktop/StandIn.h"

#include "Utils/Buttons.h"
#include "platform/Stage.h"

namespace desktop {

StandIn::StandIn(const QString& art, QObject* owner, std::function<void(Outcome)> done)
    : View(art, Stage::current().root(), owner)
    , m_done(std::move(done))
{
    onButton(child("ConfirmBtn"), this, [this] { finish(Outcome::Succeeded); });
    onButton(child("FailBtn"), this, [this] { finish(Outcome::Failed); });
    for (const char* button : {"CloseBtn", "CancelBtn"})
        onButton(child(button), this, [this] { finish(Outcome::Cancelled); });
}

StandIn& StandIn::open(const QString& art, QObject* owner, std::function<void(Outcome)> done)
{
    return *new StandIn(art, owner, std::move(done));
}

void StandIn::finish(Outcome outcome)
{
    // `m_done` is read after `close`, so closing must not destroy the view on the spot. The
    // callback may be empty, as it is for interstitials.
    close();
    if (m_done)
        m_done(outcome);
}

} // namespace desktop
