#pragma once

#include "horses/rules/Selection.h"
#include "platform/View.h"

class RowList;

namespace horses {

/// Tells the user why a stake or a ticket was not taken.
void showFault(TicketFault fault);

/// The bets that wait to be placed. A typed amount reaches its bet with each key, so no edit is ever pending.
class Ticket : public View {
public:
    Ticket(Clip& holder, QObject* owner);

    void addBetsToPocket(const QList<HorseBet>& bets);
    /// Drops the bets whose race has started, and shows the totals anew.
    void goFilterRenderedBets();
    void onClearAllBets();

private:
    struct Line {
        int id;
        HorseBet bet;
        /// Its amount field has been used since the ticket was drawn, and so shows a "$".
        bool edited = false;
    };

    RowList& rows() const;
    Line& line(int id);
    void remove(int id);

    void renderPlayerBets();
    void showRows();
    void fillRow(Clip& row, int index);
    void showRisk(Clip& row, int index) const;
    void showTotals();

    void showDetails(const Combos& combos, QPointF pointer);
    void closeDetails();

    void onSendBets();
    void uploadBet();
    void onUploaded(int id);

    std::vector<Line> m_lines;
    int m_lastId = 0;
    QString m_totalLabel;
    bool m_uploading = false;
    Handle m_outsidePress;
};

} // namespace horses
