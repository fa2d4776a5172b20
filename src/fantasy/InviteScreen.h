#pragma once

#include "fantasy/Screen.h"

namespace fantasy {

/// Where the creator of a private contest ticks the friends who may join.
class InviteScreen : public Screen {
    Q_OBJECT

public:
    InviteScreen(Clip& holder, QObject* section);

    void open(const FantasyContest& contest);

signals:
    void friendsChosen(const fantasy::FantasyContest& contest, const QStringList& ids);

private:
    struct Guest {
        QString id;
        QString name;
        QString photo;
        bool selected;
    };

    void fillTile(Clip& tile, int index);
    QStringList selectedIds() const;

    FantasyContest m_contest;
    std::vector<Guest> m_friends;
};

} // namespace fantasy
