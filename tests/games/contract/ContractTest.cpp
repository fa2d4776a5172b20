/*
 * Checks how a game module is loaded, shown, fed with events and torn down. Probe logs what
 * reaches it while GameModuleRoot is given a parent, loses it and gets one again; the sample game
 * is then run through GameHost by its buttons and texts.
 */
#include "games/contract/GameModule.h"
#include "platform/Clock.h"
#include "support/games/GameHost.h"

using testing::ElementsAre;

namespace {

/// Writes down what happens to it.
class Probe : public GameObject {
public:
    Probe(Clip& root, QStringList& log)
        : GameObject(root, "sample/Prototype")
        , m_log(log)
    {
        log << "made";
        after(this, 1s, [this] { sendUpdate(-0.0); });
    }

    void onInfoEvent(double money) override { m_log << QString::number(money); }
    void destroy() override
    {
        m_log << "destroyed";
        GameObject::destroy();
    }

private:
    // Refers to the test's own list, because the entries must remain after the probe that wrote
    // them is destroyed.
    QStringList& m_log;
};

} // namespace

TEST(GameModuleRoot, MakesAFreshGameForEachShowingAndSilencesTheOldOne)
{
    GameHost host("Prototype");
    QStringList log;
    GameModuleRoot module([&](Clip& root) { return new Probe(root, log); });
    QObject::connect(&module, &GameModuleRoot::dispatched,
                     [&](const ObjectEvent& event) { log << event.type; });

    // With no parent there is no game yet, so this event leaves no trace in the log. Of the two
    // sent later, the text "2.5" arrives as a number and "lots" does not arrive.
    module.dispatchEvent({ObjectEvent::INFO, {{"money", 1}}});
    module.setParentItem(&host.root());
    module.dispatchEvent({ObjectEvent::INFO, {{"money", "2.5"}}});
    module.dispatchEvent({ObjectEvent::INFO, {{"money", "lots"}}});
    module.setParentItem(nullptr);
    module.setParentItem(&host.root());
    // No time has passed until now, so the first probe was destroyed with its one-second timer
    // still waiting. Two seconds bring a single UPDATE, from the second probe.
    host.advance(2s);
    EXPECT_THAT(log, ElementsAre("made", "2.5", "destroyed", "made", "UPDATE"));
}

TEST(GameModule, AFileThatIsMissingGivesAnError)
{
    QObject owner;
    const LoadedModule loaded = loadGameModule("_games/Craps", owner);
    EXPECT_EQ(loaded.root, nullptr);
    EXPECT_FALSE(loaded.error.isEmpty());
}

TEST(SampleModule, AddsFifteenAndKeepsItsLogAcrossShowings)
{
    GameHost host("Prototype", 100.5);
    host.tap("add15ToBalanceBtn");
    EXPECT_THAT(host.takeEvents(), ElementsAre("UPDATE 15"));
    EXPECT_EQ(host.text("balanceTf"), "$115.5");

    host.reopen();
    const char* info = "INFO Event catched, balance updated";
    // The launch line stands only once although the game has been shown twice.
    EXPECT_THAT(host.text("logTf").split('\n'),
                ElementsAre("", "Game launched: READY Event dispatched", info,
                            "UPDATE Event fired to add 15 to balance", info, info));
    host.shot("sample-module");
    host.runMonkey({.controls = {"add15ToBalanceBtn"}, .taps = 20});
}
