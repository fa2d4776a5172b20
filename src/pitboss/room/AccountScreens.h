#pragma once

#include "Panels/rules/Reports.h"
#include "pitboss/Screen.h"

namespace pitboss {

/// An empty one while the user is in no room.
PitbossCasinoInfo currentRoom();

/// A screen of the player's own business in the room. Its art has the name of its holder.
class AccountScreen : public Screen {
protected:
    /// The title is followed by the room's name.
    AccountScreen(Clip& holder, QObject* owner, const QString& title);

    /// As load(), for this room and in the user's language.
    Call loadPanel(const RemoteAction& action, Params params, const QString& loadingText);
};

/// The player's limits, and the ways to the other three screens.
class MyAccount : public AccountScreen {
public:
    MyAccount(Clip& holder, QObject* owner, const std::function<void(const QString&)>& openScreen);

    void open() override;
};

class PlayerOpenWagers : public AccountScreen {
public:
    PlayerOpenWagers(Clip& holder, QObject* owner);

    void open() override;
};

/// Every result and every reset, with a running balance. A result opens its details.
class AccountHistory : public AccountScreen {
public:
    AccountHistory(Clip& holder, QObject* owner);

    void open() override;
};

/// The result of each day of this week or the last. A day opens its wagers.
class PlayerDailyFigures : public AccountScreen {
public:
    PlayerDailyFigures(Clip& holder, QObject* owner);

    void open() override { loadWeek(panels::Week::This); }

private:
    void loadWeek(panels::Week week);
    void showWeek(panels::Week week, const Json& days);
    void loadDay(int day);

    panels::Week m_activeWeek = panels::Week::This;
};

} // namespace pitboss
