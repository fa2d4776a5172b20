#pragma once

#include "Utils/UserInfo.h"
#include "shell/sections/ZiruContainer.h"

// What the shell knows of the sections: the operations by which links, notifications and redirects steer
// them.

class SportsSection : public ZiruContainer {
public:
    virtual void takeMeToLeague(const QString& league) = 0;
    virtual void takeMeToSportLeague(const QString& sport, const QString& league) = 0;
    virtual void takeMeToHS(const QString& sport) = 0;
    virtual void takeMeToHorses(const QString& origin, const QString& page) = 0;
    virtual void takeMeToTournament(const QString& name) = 0;

protected:
    using ZiruContainer::ZiruContainer;
};

/// Opened by a sports section, inside itself.
class HorsesSection : public ZiruContainer {
public:
    virtual void takeMeToTracks(const QString& origin) = 0;
    virtual void takeMeToResults(const QString& origin) = 0;

protected:
    using ZiruContainer::ZiruContainer;
};

class BetAFriendSection : public ZiruContainer {
public:
    enum class Role { Opponent, Team, Ref };

    virtual void takeMeToRefScreen() = 0;
    virtual void InitFriendAccept(const QString& betId, Role role) = 0;
};

class FantasySection : public ZiruContainer {
public:
    virtual void takeMeIntoResults() = 0;
};

class CasinoSection : public ZiruContainer {
    Q_OBJECT

public:
    /// False, after showing the leave warning, while a round is under way.
    virtual bool checkForcedExit() = 0;
    virtual bool hasGame() const = 0;
    /// Tells the game that is shown the present balance.
    virtual void passActulalBalanceValue() = 0;
    virtual void runGameByName(const QString& name) = 0;

signals:
    /// A game has changed the balance.
    void change();

protected:
    using ZiruContainer::ZiruContainer;
};

class PitbossSection : public ZiruContainer {
public:
    virtual void takeMeIntoPitbossRoomList(bool reload) = 0;
    virtual void takeMeIntoRoom(const QString& roomId) = 0;
    virtual void takeMeIntoFigures(const QString& roomId) = 0;
    virtual void takeMeIntoOpenWagers(const QString& roomId) = 0;
    virtual void takeMeToAdminMaintenance() = 0;
};

/// Each makes its section with ZiruContainer::make().
struct SectionMakers {
    std::function<SportsSection*(SectionMode)> sports;
    std::function<HorsesSection*(ZiruContainer& parent, Clip& holder)> horses;
    std::function<BetAFriendSection*()> betAFriend;
    std::function<FantasySection*()> fantasy;
    std::function<CasinoSection*(const QStringList& gameUrls)> casino;
    std::function<PitbossSection*()> pitboss;
};
