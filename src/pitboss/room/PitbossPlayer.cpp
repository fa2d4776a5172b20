/*
 * Extends the sports section into a player's view of a room, with account screens, a casino and a
 * bet menu cut down to the room's rights. create() registers the account screens before it calls
 * InitScreens(), which adds a clip for each registered name. Buttons reach an account screen
 * through open(), while the takeMeInto methods first wait until the section is ready.
 */
#include "pitboss/room/PitbossPlayer.h"

#include "casino/PitbossCasino.h"
#include "pitboss/room/AccountScreens.h"

namespace pitboss {

PitbossPlayer::PitbossPlayer(ZiruContainer& section, Clip& holder)
    : Sports(section, holder, MODE_SPORTS)
{
}

template <typename T, typename... Args>
void PitbossPlayer::addAccountScreen(const QString& name, Args... args)
{
    Clip& holder = BaseMC->addNew(name);
    // The factory may run after this method has returned, so it copies the arguments and refers to
    // the holder clip, which must outlive it. For a name registered twice, emplace() keeps the
    // first factory.
    m_accountScreens.emplace(name,
                             Lazy<Screen>([this, &holder, args...] { return new T(holder, this, args...); }));
}

void PitbossPlayer::create()
{
    // BaseMC has to be set first, since addAccountScreen() puts its clips there.
    BaseMC = &rootClip().add("pitboss/PPitbossContainer");
    addAccountScreen<MyAccount>("MyAccount", [this](const QString& name) { open(name); });
    addAccountScreen<PlayerOpenWagers>("PlayerOpenWagers");
    addAccountScreen<AccountHistory>("AccountHistory");
    addAccountScreen<PlayerDailyFigures>("PlayerDailyFigures");
    InitScreens();
}

void PitbossPlayer::InitScreens()
{
    Sports::InitScreens();
    screens().add(BaseMC->child("CasinoMC"));
    for (const auto& [name, accountScreen] : m_accountScreens)
        screens().add(BaseMC->child(name));
}

QString PitbossPlayer::menuTitle() const
{
    return currentRoom().name.toUpper();
}

void PitbossPlayer::InitBetSelection()
{
    // The base class sets up the menu first, so that the room's settings below are applied on top.
    Sports::InitBetSelection();
    const Clip& menu = screen("BetSelection");
    onButton(menu.child("CasinoBtn"), wiring(), [this] { enterCasino(); });
    onButton(menu.child("MyAccountButton"), wiring(), [this] { open("MyAccount"); });
    initializeI18N(wiring(), [&menu] {
        applyWording(menu, {{"CasinoBtn", "app-main-casino", "Casino", Wording::Upper},
                            {"MyAccountButton", "app-pitboss-my-account", "My Account", Wording::Upper}});
    });

    const PitbossCasinoInfo room = currentRoom();
    setButtonEnabled(menu.child("StraightWagerBtn"), room.canPlaySports);
    // Parlays and teasers need the right to sports as well: canPlayParlays without canPlaySports
    // leaves the button disabled.
    setButtonEnabled(menu.child("ParlayBtn"), room.canPlaySports && room.canPlayParlays);
    setButtonEnabled(menu.child("TeaserBtn"), room.canPlaySports && room.canPlayTeasers);
    setButtonEnabled(menu.child("HorsesBtn"), room.canPlayHorses);
    setButtonEnabled(menu.child("CasinoBtn"), room.canPlayCasino);
    menu.child("FuturesBtn").setVisible(false);
    menu.child("ReversesBtn").setVisible(false);
}

void PitbossPlayer::open(const QString& accountScreen)
{
    GotoScreen(accountScreen);
    // A name that was not registered makes at() throw.
    m_accountScreens.at(accountScreen)->open();
}

void PitbossPlayer::openWhenReady(const QStringList& accountScreens)
{
    // When it has to wait, the callback runs this method again with its own copy of the names, and
    // readiness is tested afresh.
    if (waitsUntilReady([this, accountScreens] { openWhenReady(accountScreens); }))
        return;
    for (const QString& name : accountScreens)
        open(name);
}

void PitbossPlayer::takeMeIntoFigures()
{
    openWhenReady({"PlayerDailyFigures"});
}

void PitbossPlayer::takeMeIntoOpenWager()
{
    openWhenReady({"PlayerOpenWagers"});
}

void PitbossPlayer::takeMeIntoAccountHistory()
{
    // Both screens are opened in turn, which leaves AccountHistory as the last one gone to.
    openWhenReady({"MyAccount", "AccountHistory"});
}

void PitbossPlayer::enterCasino()
{
    Call(this, CasinoRemoteService::PITBOSS_CASINO, {{"room_id", currentRoom().id}})
        .loading(t("app-pitboss-loading-casio", "Entering Casino"))
        .latest(m_enteringCasino)
        .send([this](const Reply&) {
            // The casino is built only after the server has replied, and nothing in the reply
            // itself is used.
            GotoScreen("CasinoMC");
            auto* host = make<casino::PitbossCasino>(*this, screen("CasinoMC"), getMain().gameUrls);
            on(host, &CasinoSection::change, this, [] { getMain().redrawPurse(); });
        });
}

} // namespace pitboss
