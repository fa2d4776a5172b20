/*
 * Gathers ticked picks into one ticket with a single stake, and leaves the choice of picks, their
 * prices, the leg limits and the winnings to its subclasses. Ticks live in the board's rows;
 * PlaceBet copies them into BetsArray as legs and opens the risk screen if objection has nothing
 * to say. The stake typed there is written into the legs by confirmTicket. sendTicket then fetches
 * a ticket ID, stamps it on the legs and uploads them together.
 */
#include "Bets/TicketScreen.h"

#include "Bets/BetPages.h"
#include "Bets/StakeInput.h"
#include "Utils/Buttons.h"
#include "Utils/CheckBoxGroup.h"
#include "platform/InputField.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace sports {

TicketScreen::TicketScreen(BetKind kind, const QString& art, const BetSetting& setting)
    : ZiruSportsContainer(kind, art, setting)
{
}

QString TicketScreen::riskScreen() const
{
    return kind() == BetKind::Parlay ? "ParlayRiskScreen" : "TeaserRiskScreen";
}

void TicketScreen::InitScreens()
{
    ZiruSportsContainer::InitScreens();

    Clip& risk = addPage(riskScreen());
    onButtons(risk, "ContinueBtn", this, [this] { confirmTicket(); });
    // Nothing has been typed yet. From here on the button follows the amount, so emptying the
    // field disables it again.
    setButtonsEnabled(risk, "ContinueBtn", false);
    attachStake(risk.child<InputField>("ToRiskTxt"), this, [this, &risk](double amount) {
        m_stake = amount;
        setButtonsEnabled(risk, "ContinueBtn", amount > 0);
    });
    initializeI18N(this, [&risk] {
        risk.text("txtRiskText").setText(t("app-sports-to-risk", "To Risk") + ':');
        txt(risk.text("AmountTxt"), "app-sports-amount", "Amount");
    });

    const Clip& confirm = addConfirmPage().clip();
    onButtons(
        confirm, "ContinueBtn", this, [this] { sendTicket(); }, "CoinSound");
    onButtons(confirm, "CancelBtn", this, [this] { changeBets(); });
}

// The list

LinesBoard::Painter TicketScreen::painter()
{
    // The artwork follows picksOf rather than the game, so a subclass that leaves out the draw
    // gets the plain block even for a game that has one.
    const auto art = [this](const BoardRow& row) {
        return picksOf(row).contains(MLDraw) ? "Bets/ParlayBetBlockDr" : "Bets/ParlayBetBlock";
    };
    return {.art = art,
            .fill = [this](Clip& clip, BoardRow& row) { fillGame(clip, row); },
            .leagueBars = !embedded()};
}

void TicketScreen::fillGame(Clip& clip, BoardRow& row)
{
    const QList<Pick> picks = picksOf(row);
    QList<Clip*> holders;
    // Holders are added in the order of picks, so one box number serves the holders, the picks and
    // the group alike.
    for (const Pick pick : picks)
        holders << &clip.child(nameOf(pick));
    auto* group =
        new CheckBoxGroup(numberText(row.line.LeagueID), false, CheckBoxGroup::Style::Parlay, holders);
    group->setEventID(row.line.eventID);

    // Reads every box, not just the clicked one, because a click can also untick boxes that
    // exclude it.
    const auto record = [this, group, picks, &row] {
        for (int box = 0; box < picks.size(); ++box)
            row.ticks[picks[box]] = group->isChecked(box);
        board().showPicks();
    };
    QStringList labels;
    for (int box = 0; box < picks.size(); ++box) {
        const Cell cell = cellOf(row, picks[box]);
        labels << cell.label;
        for (int other = 0; other < picks.size(); ++other) {
            if (excludes(picks[box], picks[other]))
                group->addExclusionList(holders[box], {holders[other]});
        }
        // A reload may have withdrawn a price that was ticked.
        row.ticks[picks[box]] &= cell.available;
        // The clip starts unticked, so a pick made before the redraw is put back from the record.
        if (row.ticks[picks[box]])
            group->setCheckToTrue(box);
        if (cell.available)
            holders[box]->onClick(&clip, record);
        else
            disableButton(*holders[box]);
    }
    group->SetNames(labels);
}

std::vector<TicketScreen::ChosenBet> TicketScreen::getUserPlayerBets() const
{
    std::vector<ChosenBet> legs;
    for (const BoardRow& row : board().rows()) {
        for (const Pick pick : ALL_PICKS) {
            // The price is checked here too: fillGame clears withdrawn ticks only in rows that it
            // draws, and a row out of view may still carry one.
            if (row.ticks[pick] && cellOf(row, pick).available)
                legs.push_back({row.bet(kind(), pick, cellOf(row, pick).offer), &handler()});
        }
    }
    return legs;
}

// The ticket

void TicketScreen::PlaceBet()
{
    BetsArray = getUserPlayerBets();
    if (const auto message = objection(qsizetype(BetsArray.size()))) {
        // Rejected legs are dropped at once, so BetsArray holds no ticket that failed the check.
        BetsArray.clear();
        getMain().showMessageBox(message->first, message->second);
        return;
    }
    populateBetList(child(riskScreen()), this, getSelectedBets());
    GotoScreen(riskScreen());
}

void TicketScreen::onBetsDropped()
{
    // The confirmation page shows winnings for the old legs, so it is left first. The risk screen
    // is tested afterwards, because stepping back may have led to it.
    if (IsOnScreen("ConfirmBets"))
        GotoPreviousScreen();
    if (!IsOnScreen(riskScreen()))
        return;
    // A parlay that falls from three legs to two goes on with a shorter list; one that falls to a
    // single leg returns to the board.
    if (objection(qsizetype(BetsArray.size())))
        changeBets();
    else
        populateBetList(child(riskScreen()), this, getSelectedBets());
}

void TicketScreen::changeBets()
{
    BetsArray.clear();
    restartList();
}

void TicketScreen::confirmTicket()
{
    getMain().hideVirtKeyboard();
    const double win = winFor(m_stake);
    for (ChosenBet& leg : BetsArray) {
        // The stake is for the whole ticket and is not divided: with three legs and 50 at risk,
        // each leg carries 50 and the full winnings.
        leg.bet.BetAmount = leg.bet.Risk = m_stake;
        leg.bet.ToWin = win;
    }
    confirmPage().show(getSelectedBets(), m_stake, win);
    GotoScreen("ConfirmBets");
}

void TicketScreen::sendTicket()
{
    // The flag stops a second press from requesting another ticket while the first is under way.
    // The stake is validated once, not once for each leg.
    if (m_sending || objection(qsizetype(BetsArray.size())) || !getMain().checkOrAskUser() ||
        !validateRisks({m_stake}))
        return;
    m_sending = true;
    Call(this, CasinoRemoteService::WAGER_START_PARLAY)
        .loading(t("app-message-create-ticket", "Getting Ticket ID"))
        .onFailure([this] { m_sending = false; })
        .send([this, legs = getSelectedBets()](const Reply& reply) mutable {
            const QString ticket = reply["id"].text();
            // A reply without an ID counts as a failure, and the flag is released so that the user
            // can try again.
            if (ticket.isEmpty()) {
                m_sending = false;
                return getMain().onRequestError(Reply::failure({}, Reply::UNREADABLE));
            }
            // The shared ID is what ties the separately listed legs to one ticket, so it must be
            // set before the upload.
            for (ZiruLineBet& leg : legs)
                leg.TicketID = ticket;
            upload(legs, kind() == BetKind::Parlay ? "parlay" : "teaser", {});
        });
}

} // namespace sports
