#pragma once

#include "platform/View.h"

class Json;

/// The best players, on seven tabs. The lists are loaded once for each user.
class Leaderboard : public QObject {
public:
    Leaderboard();

    void showLeaders();

private:
    struct Leader {
        QString rank;
        QString id;
        QString name;
        QString photo;
        double balance;
    };

    View* makeBox();
    void read(const Json& reply);
    void draw();
    static void fillRow(Clip& row, const Leader& leader);

    QHash<QString, QList<Leader>> m_allLeaders;
    int m_tab = 0;
    Handle m_request;
    Lazy<View> m_box{[this] { return makeBox(); }};
};
