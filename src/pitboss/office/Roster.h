#pragma once

#include "pitboss/rules/Players.h"
#include "platform/Owner.h"

#include <QSet>

namespace pitboss {

/// The players of the owner's room, as the server last listed them.
class Roster : public QObject {
public:
    using QObject::QObject;

    /// `calc` asks for the week's totals too. It replaces a load that is under way.
    void loadPitbossPlayers(const std::function<void()>& next = {}, bool calc = false);
    /// Those for whom the test holds, in the server's order.
    std::vector<Player> players(const std::function<bool(const Player&)>& test) const;
    /// The player is gone at once. Should the server not follow, he is back when `onRestored` runs.
    void remove(const QString& id, const std::function<void()>& onRestored);

private:
    std::vector<Player> m_players;
    /// Whose deletion the server has not yet confirmed.
    QSet<QString> m_leaving;
    Handle m_loading;
};

} // namespace pitboss
