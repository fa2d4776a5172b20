/*
 * Hosts one game module at a time and keeps the purse, the module and the server in step. A click
 * in the lobby asks the server for entry, and the reply loads the module or takes it from the
 * cache and shows it. The module's events then come back through onModuleEvent(): a balance event
 * changes the purse at once and is reported afterwards, and other events may set the busy state.
 * That state decides whether leaving needs a warning first. clearAll() is the common way out and
 * resets what a shown game has set.
 */
#include "casino/Casino.h"

#include "Utils/Log.h"
#include "casino/Lobby.h"
#include "games/contract/GameModule.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace casino {

namespace {

Purse purseInPlay()
{
    return getMain().getUser().casino ? Purse::Room : Purse::Chips;
}

QString roomId()
{
    const auto& room = getMain().getUser().casino;
    return room ? room->id : "";
}

Json payload(const ObjectEvent& event)
{
    return QJsonObject::fromVariantMap(event.data);
}

/// Keeps a long run of payouts in cents from drifting a hair below a whole number, or below zero.
double withoutNoise(double amount)
{
    // A result of -1e-9 rounds to negative zero, and adding 0.0 makes that a plain zero.
    return std::round(amount * 1e6) / 1e6 + 0.0;
}

} // namespace

Casino::Casino(QStringList gameUrls)
    : m_gameUrls(std::move(gameUrls))
{
}

Casino::Casino(ZiruContainer& parent, Clip& holder, QStringList gameUrls)
    : CasinoSection(parent, holder)
    , m_gameUrls(std::move(gameUrls))
{
}

void Casino::init()
{
    CasinoSection::init();
    // A play must not go on at the cost of whoever signs in next.
    on(&getMain(), &ZiruMain::userGone, this, [this] { clearAll(); });
    create();
}

void Casino::create()
{
    // The lobby must exist before its phrases can be filled in.
    InitScreens();
    initializeI18N(this, [this] { m_lobby->fillPhrases(); });
}

void Casino::InitScreens()
{
    CasinoSection::InitScreens();
    m_lobby = new Lobby(rootClip(), this, m_gameUrls);
    on(m_lobby, &Lobby::gameChosen, this, [this](int index) { gameClick(index); });
    on(m_lobby, &Lobby::leaveConfirmed, this, [this] { forceExit(); });
}

void Casino::onClose()
{
    clearAll();
}

// Opening a game

void Casino::runGameByName(const QString& name)
{
    static const QHash<QString, int> GAMES{{"blackjack", 1}, {"roulette", 2},  {"videopoker", 3},
                                           {"baccarat", 6},  {"frescatos", 7}, {"classic", 8}};
    // Slots are a level of the lobby and not a module, so they need no entry from the server. A
    // name that is not known does nothing.
    if (name == "slots")
        m_lobby->showSlots(true);
    else if (GAMES.contains(name))
        gameClick(GAMES[name]);
}

void Casino::gameClick(int index)
{
    if (!getMain().checkOrAskUser())
        return;
    // The game is shown only from the reply, so a module is not loaded before the server has
    // answered the entry.
    Call(this, CasinoRemoteService::CASINO_BENTER, {{"game", index}, {"room_id", roomId()}})
        .loading(t("app-loading-game", "Loading Game"))
        .latest(m_entering)
        .send([this, index](const Reply&) { showGame(index); });
}

GameModuleRoot* Casino::moduleFor(int index)
{
    if (const auto cached = m_gameCache.find(index); cached != m_gameCache.end())
        return cached->second;

    const LoadedModule loaded = loadGameModule(m_gameUrls.value(index), *this);
    // A failed load is not cached, so the next click tries again.
    if (!loaded.root) {
        Utils::debugError("Game Load Error", loaded.error);
        return nullptr;
    }
    // Connected once, when the module is loaded. Connecting at each showing would apply a chip
    // change several times over.
    on(loaded.root, &GameModuleRoot::dispatched, this,
       [this](const ObjectEvent& event) { onModuleEvent(event); });
    return m_gameCache[index] = loaded.root;
}

void Casino::showGame(int index)
{
    // The module is fetched before anything is cleared, so a failed load leaves the present game
    // standing.
    GameModuleRoot* module = moduleFor(index);
    if (!module)
        return getMain().showError(t("app-casino-message-load-failed", "The game could not be loaded."));

    // This has to come before the lines below, because it empties `m_nowGame` and uncovers the
    // tiles.
    clearAll();
    m_currentGame = index;
    m_nowGame = module;
    module->setParentItem(&m_lobby->gameHolder());
    m_lobby->setCovered(true);
    passActulalBalanceValue();
}

// The module contract

void Casino::passActulalBalanceValue()
{
    if (!m_nowGame)
        return;
    const UserInfo& user = getMain().getUser();
    const ObjectEvent info{
        ObjectEvent::INFO,
        {{"money", getMain().getChips(purseInPlay())}, {"name", user.name}, {"photo", user.photo}}};
    Utils::debugWarn("Pass Info", payload(info));
    m_nowGame->dispatchEvent(info);
}

void Casino::onModuleEvent(const ObjectEvent& event)
{
    if (event.type == ObjectEvent::UPDATE)
        onBalanceUpdated(event);
    else
        onStateUpdated(event);
}

void Casino::onBalanceUpdated(const ObjectEvent& event)
{
    Utils::debugWarn("Casino Balance Update");
    Utils::debugWarn(payload(event));
    const std::optional<double> value = event.number("value");
    if (!value)
        return;

    // `value` is a difference and not a new balance: 500 chips and a value of -25 make 475. The
    // module hears the new total before the server is told.
    getMain().setChips(withoutNoise(getMain().getChips(purseInPlay()) + *value), purseInPlay());
    emit change();
    passActulalBalanceValue();
    // Unlike the entry, a report counts the games from 1. If it fails, the change stands all the same.
    Call(this, CasinoRemoteService::CASINO_BCHANGE,
         {{"value", *value}, {"game", m_currentGame + 1}, {"room_id", roomId()}})
        .inBackground()
        .movesChips()
        .expecting(changeReads())
        .send([this, report = Report{++m_reportsSent, roomId()}](const Reply& reply) {
            onUpdated(reply, report);
        });
}

void Casino::onUpdated(const Reply&, const Report&)
{
    // An override may have corrected the purse from the reply, so the balance is announced and
    // passed to the module again.
    emit change();
    passActulalBalanceValue();
}

void Casino::onStateUpdated(const ObjectEvent& event)
{
    Utils::debugWarn("Casino State Update");
    Utils::debugWarn(payload(event));
    // Any value but zero means busy, and an event without a value leaves the state as it was.
    if (const std::optional<double> value = event.number("value"))
        m_busyState = *value != 0;
}

// Leaving

void Casino::GotoPreviousScreen()
{
    // Each call goes back one step: from a game to the tiles, from the slots to the main level,
    // and from there out of the section. A busy game gets the warning instead.
    if (m_busyState)
        warnOfLeaving(false);
    else if (hasGame())
        clearAll();
    else if (m_lobby->showsSlots())
        m_lobby->showSlots(false);
    else
        CasinoSection::GotoPreviousScreen();
}

bool Casino::checkForcedExit()
{
    // The caller gets false while a play is on, and the way out then continues in forceExit() if
    // the user confirms.
    if (m_busyState)
        warnOfLeaving(true);
    return !m_busyState;
}

void Casino::warnOfLeaving(bool forcedClose)
{
    m_forcedClose = forcedClose;
    m_lobby->setWarningShown(true);
}

void Casino::forceExit()
{
    // The flag comes from the warnOfLeaving() call that opened the warning, so it tells a return
    // to the main menu from a mere closing of the game.
    if (m_forcedClose)
        getMain().enableMainScreen(true);
    else
        clearAll();
}

void Casino::clearAll()
{
    // The module is only detached, not destroyed, because `m_gameCache` still holds it for the
    // next showing.
    if (GameModuleRoot* module = std::exchange(m_nowGame, nullptr))
        module->setParentItem(nullptr);
    m_busyState = false;
    m_lobby->setWarningShown(false);
    m_lobby->setCovered(false);
}

} // namespace casino
