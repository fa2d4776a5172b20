/*
 * Builds one ticket out of several legs and prices it from the combined odds of those legs. A
 * screen given school sports also sets up an embedded HSParlay for each of them on its own board.
 * The period and the refresh travel from this screen into the blocks, while changed picks come
 * back through picksChanged. The base class then asks getUserPlayerBets for the legs, which merges
 * those of the blocks with those of the list.
 */
#include "Bets/Parlay.h"

#include "Bets/BetPages.h"
#include "Bets/SchoolScreens.h"
#include "shell/Phrases.h"

namespace sports {
namespace {

constexpr int FEWEST_LEGS = 2;
constexpr int MOST_LEGS = 15;

} // namespace

Parlay::Parlay(const BetSetting& setting, QList<SportSelection> schoolSports, const QString& art)
    : TicketScreen(BetKind::Parlay, art, setting)
    , m_schoolSports(std::move(schoolSports))
{
}

void Parlay::init()
{
    TicketScreen::init();
    for (const SportSelection& sport : std::as_const(m_schoolSports))
        addSchoolBlock(sport);
}

void Parlay::InitScreens()
{
    TicketScreen::InitScreens();
    const Clip& risk = child(riskScreen());
    onButtons(risk, "CancelBtn", this, [this] { changeBets(); });
    onButtons(risk, "AddBetBtn", this, [this] { GotoPreviousScreen(); });
}

void Parlay::addSchoolBlock(const SportSelection& sport)
{
    auto* lines = new HighSchoolLinesHandler({LeagueSelection::simple(sport.SportID, {})});
    // The null parent makes HSParlay choose the artwork of a block instead of a full screen.
    Parlay* block = make<HSParlay>(BetSetting{nullptr, lines, board().addBlock()}, sport.High);
    block->setParent(this);
    m_additionalParlays.append(block);
    // A tick in a block is announced by the block's own board, so the count shown here has to be
    // renewed from there as well.
    on(&block->board(), &LinesBoard::picksChanged, this, [this] { showPickCount(); });
}

void Parlay::getLinesRefresh()
{
    TicketScreen::getLinesRefresh();
    for (Parlay* block : std::as_const(m_additionalParlays)) {
        // The period goes in before the refresh, so that the block's request is made for the
        // period of the outer list.
        block->selectedLinesPeriod = selectedLinesPeriod;
        block->getLinesRefresh();
    }
}

int Parlay::pickCount() const
{
    return int(getUserPlayerBets().size());
}

QList<Pick> Parlay::picksOf(const BoardRow& row) const
{
    // Cuts off the last entry when the game has no draw, which relies on MLDraw standing last in
    // ALL_PICKS.
    return {ALL_PICKS.begin(), ALL_PICKS.end() - (row.hasDraw() ? 0 : 1)};
}

Parlay::Cell Parlay::cellOf(const BoardRow& row, Pick pick) const
{
    return {offerText(pick, row.offer(pick)), row.offer(pick), row.line.isOffered(pick)};
}

std::vector<Parlay::ChosenBet> Parlay::getUserPlayerBets() const
{
    std::vector<ChosenBet> legs;
    // Each leg keeps the handler of the block it came from. Blocks get no school sports
    // themselves, so this goes one level deep.
    for (const Parlay* block : m_additionalParlays)
        std::ranges::move(block->getUserPlayerBets(), std::back_inserter(legs));
    std::ranges::move(TicketScreen::getUserPlayerBets(), std::back_inserter(legs));
    return legs;
}

std::optional<std::pair<QString, QString>> Parlay::objection(qsizetype legs) const
{
    if (legs >= FEWEST_LEGS && legs <= MOST_LEGS)
        return std::nullopt;
    // One leg gives the first title, sixteen the second. The message spells out 2 and 15, so it
    // has to change together with the constants.
    const QString title = legs < FEWEST_LEGS ? t("app-message-not-enough-events", "Not Enough Events")
                                             : t("app-message-too-many-events", "Too Many Events");
    return {
        {title + '!', t("app-message-events-parlay", "A Parlay must consist of between 2 and 15 events!")}};
}

double Parlay::winFor(double risk) const
{
    std::vector<double> prices;
    for (const ChosenBet& leg : BetsArray)
        prices.push_back(leg.bet.oddsValue());
    return parlayWin(risk, prices);
}

} // namespace sports
