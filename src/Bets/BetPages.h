#pragma once

#include "platform/Clip.h"
#include "sports/lines/rules/ZiruLineBet.h"

namespace sports {

/// Wires both copies of one of a page's buttons: "ContinueBtn" stands for "ContinueBtn1" and "ContinueBtn2".
void onButtons(const Clip& page, const QString& name, Owner owner, const std::function<void()>& handler,
               const QString& sound = {});
void setButtonsEnabled(const Clip& page, const QString& name, bool enabled);
/// The title and the buttons' labels.
void fillPageTexts(const Clip& page, const QString& title);

/// Lists the bets on the page. Straight wagers must have been priced, and show their risk.
void populateBetList(const Clip& page, Owner owner, const BetList& bets);

/// "Straight Wagers", "Parlay" or "Teaser", in the user's language and in capitals.
QString titleOf(BetKind kind);

/// The last page of a bet screen, and the two boxes that end a wager.
class ConfirmPage : public QObject {
    Q_OBJECT

public:
    ConfirmPage(Clip& page, QObject* owner);

    Clip& clip() const { return m_page; }
    void show(const BetList& bets, double risk, double win);
    /// `type` and `id` make the link that Share passes on.
    void showAccepted(const QString& type, const QString& id);
    void showNotEnoughChips();
    /// One of the boxes is up, so there is nothing left to do but leave.
    bool finished() const { return m_finished; }

signals:
    void leave();

private:
    Clip& openBox(const QString& art, const QString& closeButton);

    Clip& m_page;
    bool m_finished = false;
};

} // namespace sports
