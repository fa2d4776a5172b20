/*
 * Takes a separate stake for each pick and sends every one as its own wager. Stakes and bought
 * points are stored in the board's rows, not in the fields, so they survive a redraw. PlaceBet
 * turns the stakes into priced entries of BetsArray, which the confirmation page lists and
 * sendBets uploads. Each accepted wager is taken off the front of BetsArray and, unless it was
 * kept from an earlier round, its stake is wiped from the list.
 */
#include "Bets/StraightWager.h"

#include "Bets/BetPages.h"
#include "Bets/StakeInput.h"
#include "Utils/Log.h"
#include "Utils/SimpleSelect.h"
#include "platform/InputField.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace sports {
namespace {

InputField& stakeField(const Clip& row, Pick pick)
{
    return row.child<InputField>(nameOf(pick) + "Bet");
}

} // namespace

StraightWager::StraightWager(const BetSetting& setting, const QString& art)
    : ZiruSportsContainer(BetKind::Straight, art, setting)
{
}

void StraightWager::InitScreens()
{
    ZiruSportsContainer::InitScreens();
    const Clip& page = addConfirmPage().clip();
    onButtons(
        page, "ContinueBtn", this, [this] { sendBets(); }, "CoinSound");
    onButtons(page, "CancelBtn", this, [this] { cancelBets(); });
    onButtons(page, "AddBetBtn", this, [this] {
        // Marks the bets before the list starts over, so that they still count in pickCount and
        // can be told apart from stakes typed later.
        for (ChosenBet& chosen : BetsArray)
            chosen.kept = true;
        restartList();
    });
}

// The list

bool StraightWager::buyBetsAvailable(const QString& sportId) const
{
    return sportId == SPORT_FOOTBALL || sportId == SPORT_BASKETBALL;
}

LinesBoard::Painter StraightWager::painter()
{
    return {.art = [](const BoardRow& row) { return row.hasDraw() ? "Bets/SWBetDataDr" : "Bets/SWBetData"; },
            .fill =
                [this](Clip& clip, BoardRow& row) {
                    for (const Pick pick : ALL_PICKS) {
                        if (pick != MLDraw || row.hasDraw())
                            fillCell(clip, row, pick);
                    }
                }};
}

void StraightWager::fillCell(Clip& clip, BoardRow& row, Pick pick)
{
    clip.text(nameOf(pick)).setText(offerText(pick, row.offer(pick)));
    InputField& field = stakeField(clip, pick);
    // A pick that is not offered gets a disabled field and no listeners, so no stake can be typed
    // on it.
    if (!row.line.isOffered(pick)) {
        field.setEnabled(false);
        return;
    }
    txt(field.text("Amount" + nameOf(pick)), "app-sports-amount", "Amount");
    showStake(field, row.stakes[pick]);
    // The listeners belong to the clip, which the row's record outlives, so holding the row by
    // reference is sound.
    attachStake(field, &clip, [this, &row, pick](double amount) { setStake(row, pick, amount); });
    if (kindOf(pick) != LineKind::MoneyLine && buyBetsAvailable(numberText(row.line.SportID)))
        offerPoints(clip, row, pick);
}

void StraightWager::offerPoints(Clip& clip, BoardRow& row, Pick pick)
{
    TextField& price = clip.text(nameOf(pick));
    const QVariantMap place{
        {"objectName", nameOf(pick) + "Select"}, {"width", price.width()}, {"height", price.height()}};
    auto& select = price.add<SimpleSelect>("Bets/PointsSelect", place);
    QList<SelectItem> items;
    // The steps start from the line's own offer, and row.bought stores an index into this list
    // rather than a number of points.
    for (const Offer step : boughtPoints(pick, row.line.offer(pick)))
        items.append({offerText(pick, step)});
    select.setItems(items);
    // The earlier choice is restored before the listener is attached, so it is not mistaken for a
    // new one.
    select.setSelectedIndex(row.bought[pick]);
    on(&select, &SimpleSelect::change, &clip, [&select, &price, &row, pick] {
        row.bought[pick] = select.selectedIndex();
        price.setText(select.text());
    });
}

void StraightWager::setStake(BoardRow& row, Pick pick, double amount)
{
    // An amount of 0 leaves the other stakes alone. The records of all rows are cleared, including
    // those out of view, and then the fields in view. The focused field is spared because it is
    // being typed in, and its amount is stored only after the clearing, which would otherwise wipe
    // it.
    if (singleOnly && amount > 0) {
        for (BoardRow& other : board().rows())
            other.stakes = {};
        board().forEachShownGame([](const Clip& clip, const BoardRow&) {
            for (InputField* field : clip.findChildren<InputField*>()) {
                if (!field->focused())
                    showStake(*field, 0);
            }
        });
    }
    row.stakes[pick] = amount;
    board().showPicks();
}

int StraightWager::pickCount() const
{
    // Kept bets no longer have a stake on the list, so they are added separately.
    return board().pickCount() + int(std::ranges::count_if(BetsArray, &ChosenBet::kept));
}

// The bets

void StraightWager::PlaceBet()
{
    forgetListedBets();
    for (const BoardRow& row : board().rows()) {
        for (const Pick pick : ALL_PICKS) {
            if (row.stakes[pick] == 0)
                continue;
            ZiruLineBet bet = row.bet(BetKind::Straight, pick, row.offer(pick));
            bet.findToWin();
            bet.findRisk();
            Utils::debug(row.line.toString());
            Utils::debug(bet.toString());
            BetsArray.push_back({bet, &handler()});
        }
    }
    // Empty means that no stake was typed and no bet was kept; the list then stays in view.
    if (BetsArray.empty())
        return;

    bool stopped = false;
    // The listener has to answer during the emit, since `stopped` is read right after it and is
    // gone when the method returns.
    emit complete(&stopped);
    if (stopped)
        return;
    fillConfirmation();
    setConfirmable(true);
    GotoScreen("ConfirmBets");
}

void StraightWager::fillConfirmation()
{
    // Bets that risk 110 and 50 to win 100 and 40 are shown with totals of 160 and 140.
    double risk = 0, win = 0;
    for (const ChosenBet& chosen : BetsArray) {
        risk += chosen.bet.Risk;
        win += chosen.bet.ToWin;
    }
    confirmPage().show(getSelectedBets(), risk, win);
}

void StraightWager::setConfirmable(bool confirmable)
{
    for (const char* button : {"ContinueBtn", "CancelBtn"})
        setButtonsEnabled(confirmPage().clip(), button, confirmable);
}

// The count is renewed on any screen. The confirmation page is rebuilt from what is left, or
// abandoned for the list once nothing is.
void StraightWager::onBetsDropped()
{
    showPickCount();
    if (!IsOnScreen("ConfirmBets"))
        return;
    if (BetsArray.empty())
        cancelBets();
    else
        fillConfirmation();
}

void StraightWager::cancelBets()
{
    BetsArray.clear();
    restartList();
}

void StraightWager::sendBets()
{
    std::vector<double> risks;
    for (const ChosenBet& chosen : BetsArray)
        risks.push_back(chosen.bet.Risk);
    // These checks come before the buttons are disabled, so a user who fails one can still
    // continue or cancel.
    if (risks.empty() || !getMain().checkOrAskUser() || !validateRisks(risks))
        return;

    setConfirmable(false);
    // Wagers accepted before the failure have already left BetsArray. If the second of three
    // fails, the page now shows two bets and their totals.
    const auto failed = [this](bool refused) {
        fillConfirmation();
        // The server would only refuse the same bet again; it has to be changed on the list first.
        setConfirmable(!refused);
    };
    upload(getSelectedBets(), "wager",
           {.accepted = [this](const QString&) { forgetFirstBet(); }, .failed = failed});
}

// Should a later wager fail, this one must not be offered for sending again. The chosen bets stay as they
// were while the upload is under way, so the first is the one that was accepted.
void StraightWager::forgetFirstBet()
{
    if (BetsArray.empty())
        return;
    const ChosenBet placed = BetsArray.front();
    BetsArray.erase(BetsArray.begin());
    const auto row = std::ranges::find_if(board().rows(), [&bet = placed.bet](const BoardRow& candidate) {
        return candidate.line.eventID == bet.eventID && candidate.stakes[bet.pick] > 0;
    });
    // A stake found for a kept bet was typed after the list was rebuilt and belongs to a newer
    // bet, so it stays.
    if (!placed.kept && row != board().rows().end())
        row->stakes[placed.bet.pick] = 0;
    // The fields still show the old amount until they are drawn again from the records.
    board().layOut();
}

} // namespace sports
