/*
 * Hosts one game module in place of the app and keeps its purse. The module's UPDATE events reach
 * onEvent(), which books them in m_purse and answers with INFO through setPurse(). Broken rules
 * are gathered in m_faults, and runMonkey() throws them together at its end. A module must have
 * been opened before it can be closed, reopened or sent a purse.
 */
#include "support/games/GameHost.h"

#include "games/contract/GameModule.h"
#include "platform/Audio.h"
#include "platform/Numbers.h"
#include "support/games/Monkey.h"

#include <stdexcept>

GameHost::GameHost(const QString& module, double purse)
{
    open(module, purse);
}

void GameHost::open(const QString& module, double purse)
{
    const LoadedModule loaded = loadGameModule("_games/" + module, root());
    if (!loaded.root)
        throw std::runtime_error(loaded.error.toStdString());
    m_module = loaded.root;
    m_purse = purse;
    // Connected before reopen() sends the first INFO, so whatever the module dispatches in
    // response is heard.
    QObject::connect(m_module, &GameModuleRoot::dispatched,
                     [this](const ObjectEvent& event) { onEvent(event); });
    reopen();
}

QRectF GameHost::onStage(const QString& path) const
{
    const Clip& shown = clip(path);
    return shown.mapRectToItem(&root(), shown.boundingRect());
}

void GameHost::close()
{
    // The module only leaves the scene and stays loaded, so reopen() can attach it again. A play
    // cut short this way need not announce its end, hence the reset of m_busy.
    m_module->setParentItem(nullptr);
    m_busy = false;
    settle();
}

void GameHost::reopen()
{
    close();
    m_module->setParentItem(&root());
    setPurse(m_purse);
    settle();
}

void GameHost::setPurse(double purse)
{
    m_purse = purse;
    m_module->dispatchEvent({ObjectEvent::INFO, {{"money", purse}, {"name", "Ann"}, {"photo", ""}}});
}

void GameHost::onEvent(const ObjectEvent& event)
{
    const double value = event.number("value").value_or(NOT_A_NUMBER);
    if (event.type == ObjectEvent::UPDATE) {
        m_events << "UPDATE " + numberText(value);
        m_updates.push_back(value);
        // Written as a negation so that a missing value, which is not a number, counts as a fault
        // too. The margin forgives rounding: 0.3 less three times 0.1 comes out slightly below
        // zero.
        if (!(m_purse + value > -1e-6))
            m_faults << QString("A change of %1 overdraws a purse of %2").arg(value).arg(m_purse);
        setPurse(m_purse + value);
    } else {
        m_events << "STATE " + numberText(value);
        // exchange() stores the new state and returns the old one; if they are equal, nothing
        // changed.
        if (std::exchange(m_busy, value != 0) == (value != 0))
            m_faults << "The same state was announced twice";
    }
}

void GameHost::closeAndCheck()
{
    close();
    if (clock().pendingCount() > 0)
        m_faults << "A timer outlives the game";
    if (!Platform::current().audio().playing().isEmpty())
        m_faults << "A sound outlives the game";
}

void GameHost::runMonkey(const MonkeyRun& run)
{
    const double start = m_purse;
    Monkey monkey(*this, "module", run.seed);
    for (int tap = 1; tap <= run.taps && m_faults.isEmpty(); ++tap) {
        monkey.act();
        // One tap in five repeats INFO. With less than 5 in the purse, three in ten of those
        // restore the starting sum.
        if (monkey.chance(0.2))
            setPurse(m_purse < 5 && monkey.chance(0.3) ? start : m_purse);
        if (run.check)
            run.check();
        if (monkey.chance(0.03))
            monkey.awaitAnyOf(run.controls);
        if (monkey.chance(0.01)) {
            closeAndCheck();
            reopen();
        }
    }
    monkey.awaitAnyOf(run.controls);
    closeAndCheck();
    if (!m_faults.isEmpty())
        throw std::runtime_error(m_faults.join('\n').toStdString());
}
