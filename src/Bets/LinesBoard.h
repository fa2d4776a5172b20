#pragma once

#include "Bets/rules/BoardRow.h"

#include <QObject>
#include <QSet>

#include <span>

class Clip;
class RowList;

namespace sports {

class ZiruLinesHandler;

/// The list of leagues and games on every bet screen. The screen draws the cells in which picks are made.
class LinesBoard : public QObject {
    Q_OBJECT

public:
    struct Painter {
        std::function<QString(const BoardRow&)> art;
        /// The record stays where it is for as long as the clip lives, so listeners that the clip owns may
        /// keep it.
        std::function<void(Clip&, BoardRow&)> fill;
        bool leagueBars = true;
    };

    /// What became of the rows when they were compared with the lines.
    struct Departures {
        QSet<QString> eventIds;
        bool anyPicked = false;
    };

    LinesBoard(RowList& list, Painter painter, QObject* owner);

    /// Lists the handler's games afresh, without any picks.
    void build(const ZiruLinesHandler& handler);
    void clear();
    /// The period that is listed. Empty before the first build and after clear().
    const QString& renderedPeriod() const { return m_period; }
    /// Removes the games that the handler no longer offers, and brings the prices of the others up to date
    /// unless a stake or bought points rest on them.
    Departures follow(const ZiruLinesHandler& handler);

    /// Makes a holder above the leagues that scrolls with them. It is as tall as what is put into it.
    Clip& addBlock();

    std::span<BoardRow> rows() { return m_rows; }
    void forEachShownGame(const std::function<void(Clip&, BoardRow&)>& visit);
    int pickCount() const;
    /// To be called when a pick was made or taken back.
    void showPicks();
    /// Draws the rows in view again from their records.
    void layOut();

signals:
    void picksChanged();
    void heightChanged(qreal contentHeight);

private:
    void fillRow(Clip& clip, BoardRow& row) const;

    RowList& m_list;
    Painter m_painter;
    QList<Clip*> m_blocks;
    std::vector<BoardRow> m_rows;
    QString m_period;
};

} // namespace sports
