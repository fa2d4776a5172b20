#pragma once

#include "shell/sections/Sections.h"

#include <map>

class GameModuleRoot;
class Reply;
struct ObjectEvent;

namespace casino {

class Lobby;

/// The host of the game modules. It opens them from the lobby, tells them the balance, applies each chip
/// change that they announce at once and then reports it to the server. Inside a room it plays from the
/// room's purse.
class Casino : public CasinoSection {
public:
    /// `gameUrls` holds each module's path by lobby index, and is empty where there is no game.
    explicit Casino(QStringList gameUrls);

    void gameClick(int index);
    void runGameByName(const QString& name) override;
    bool hasGame() const override { return m_nowGame; }
    void passActulalBalanceValue() override;
    bool checkForcedExit() override;
    void GotoPreviousScreen() override;

protected:
    /// A casino nested in another container.
    Casino(ZiruContainer& parent, Clip& holder, QStringList gameUrls);

    void init() override;
    /// Runs InitScreens(), and keeps the lobby's texts in the user's language.
    virtual void create();
    /// Builds the lobby, with the texts that its art has.
    void InitScreens() override;
    void onClose() override;

    /// A chip change on its way to the server.
    struct Report {
        /// Counted from 1.
        int number;
        QString roomId;
    };
    int reportsSent() const { return m_reportsSent; }
    /// What an accepted reply to a chip change must carry, as Call::expecting() has it.
    virtual const char* changeReads() const { return nullptr; }
    /// The server has accepted a chip change.
    virtual void onUpdated(const Reply& reply, const Report& report);
    /// Closes the game that is shown, whatever it is doing, and its leave warning.
    void clearAll();

private:
    GameModuleRoot* moduleFor(int index);
    void showGame(int index);
    void onModuleEvent(const ObjectEvent& event);
    void onBalanceUpdated(const ObjectEvent& event);
    void onStateUpdated(const ObjectEvent& event);
    void warnOfLeaving(bool forcedClose);
    void forceExit();

    QStringList m_gameUrls;
    Lobby* m_lobby = nullptr;
    /// The modules that have been loaded during this visit, by lobby index.
    std::map<int, GameModuleRoot*> m_gameCache;
    GameModuleRoot* m_nowGame = nullptr;
    /// The lobby index of the game that is shown.
    int m_currentGame = 0;
    Handle m_entering;
    int m_reportsSent = 0;
    bool m_busyState = false;
    /// The warning was opened by a return to the main menu, not by Back.
    bool m_forcedClose = false;
};

} // namespace casino
