/*
 * Supplies what the bet screens share: paired buttons, page texts, the list of bets and the
 * confirmation page. A button name stands for two clips, and the helpers go through copiesOf() so
 * that both act alike. ConfirmPage first shows the bets with their totals, then ends with one of
 * two boxes, accepted or not enough chips. Both boxes are opened by openBox(), and their buttons
 * ask the screen to go by emitting leave().
 */
#include "Bets/BetPages.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "Utils/RowList.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace sports {
namespace {

// Both copies must exist on the page, as their addresses are taken without a check.
std::array<Clip*, 2> copiesOf(const Clip& page, const QString& name)
{
    return {&page.child(name + '1'), &page.child(name + '2')};
}

} // namespace

void onButtons(const Clip& page, const QString& name, Owner owner, const std::function<void()>& handler,
               const QString& sound)
{
    for (Clip* button : copiesOf(page, name))
        onButton(*button, owner, handler, sound);
}

void setButtonsEnabled(const Clip& page, const QString& name, bool enabled)
{
    for (Clip* button : copiesOf(page, name))
        setButtonEnabled(*button, enabled);
}

void fillPageTexts(const Clip& page, const QString& title)
{
    const auto label = [&page](const QString& name, const QString& key, const QString& fallback) {
        for (const Clip* button : copiesOf(page, name))
            txtU(button->text("txtText"), key, fallback);
    };
    Utils::setDynamicText(page.text("txtTitle"), title);
    label("ContinueBtn", "app-button-continue", "Continue");
    label("CancelBtn", "app-button-cancel", "Cancel");
    label("AddBetBtn", "app-button-place-another", "PLACE ANOTHER WAGER");
}

// Replaces the list's rows with one for each bet, numbered from 1, and scrolls to the top.
void populateBetList(const Clip& page, Owner owner, const BetList& bets)
{
    auto& list = page.child<RowList>("BetData");
    // The filler keeps its own copy of the bets, so it does not depend on how long the caller's
    // list lives.
    list.setRows(std::move(owner), qsizetype(bets.size()), "Bets/SportsBetData",
                 [bets](Clip& row, int index) {
                     const ZiruLineBet& bet = bets[index];
                     const BetTexts texts = describe(bet, index + 1, periodName(bet.Period));
                     Utils::setDynamicText(row.text("Headline"), texts.Headline);
                     Utils::setDynamicText(row.text("SportText"), texts.SportText);
                     Utils::setDynamicText(row.text("TeamText"), texts.TeamText);
                     Utils::setDynamicText(row.text("BetText"), texts.BetText);
                     row.text("RiskText").setText(texts.RiskText);
                     // The bets of a parlay or teaser are not staked one by one, so their rows
                     // hide the risk; the page shows the stake for the whole wager.
                     row.text("RiskText").setVisible(bet.BetType == BetKind::Straight);
                 });
    list.goTop();
}

QString titleOf(BetKind kind)
{
    switch (kind) {
    case BetKind::Parlay: return tU("app-sports-parlay", "Parlay");
    case BetKind::Teaser: return tU("app-sports-teaser", "Teaser");
    // Straight leaves the switch for the return below, which also gives the function a result for
    // a value outside the enum.
    case BetKind::Straight: break;
    }
    return tU("app-sports-straight", "Straight Wagers");
}

// The page is held by reference and not owned, so the clip must outlive this object.
ConfirmPage::ConfirmPage(Clip& page, QObject* owner)
    : QObject(owner)
    , m_page(page)
{
    initializeI18N(this, [this] {
        m_page.text("txtRiskText").setText(t("app-sports-risking", "Risking") + ':');
        m_page.text("toWinText").setText(t("app-sports-to-win", "To Win") + ':');
    });
}

// `risk` and `win` are shown as given; nothing is added up from the bets here.
void ConfirmPage::show(const BetList& bets, double risk, double win)
{
    populateBetList(m_page, this, bets);
    m_page.text("Risking").setText(formatChips(risk));
    m_page.text("ToWin").setText(formatChips(win));
}

// Puts a box on the page and wires its close button; the caller fills in the rest through the
// returned clip.
Clip& ConfirmPage::openBox(const QString& art, const QString& closeButton)
{
    // Nothing sets this back, so a ConfirmPage that has shown a box stays finished, and another
    // wager needs a new one.
    m_finished = true;
    Clip& box = m_page.add(art);
    onButton(box.child(closeButton), this, [this] { emit leave(); });
    return box;
}

void ConfirmPage::showAccepted(const QString& type, const QString& id)
{
    Clip& box = openBox("Bets/BetConfirmation", "CloseBtn");
    initializeI18N(this, [&box] {
        txtU(box.text("txtTitle"), "app-sports-bet-confirmation", "BET(S) CONFIRMATION");
        txtU(box.text("txtMessageText"), "app-sports-bets-accepted", "YOUR BET(S) HAVE BEEN ACCEPTED");
        txtU(box.text("ContinueBtn.txtText"), "app-button-continue", "Continue");
        txtU(box.text("ShareButton.txtText"), "app-button-share", "Share");
    });
    // The screen is told to leave before the main object hears of the wager. The second call takes
    // nothing from this page.
    const auto proceed = [this] {
        emit leave();
        getMain().onWagerPosted();
    };
    onButton(box.child("ContinueBtn"), this, proceed, "CoinSound");
    // Copies of `type` and `id`, since the press comes after showAccepted() has returned. Sharing
    // does not emit leave(), so the box stays up and the user can still continue.
    onButton(box.child("ShareButton"), this, [type, id] { getMain().doShareWager(id, "wager_bet", type); });
}

void ConfirmPage::showNotEnoughChips()
{
    Clip& box = openBox("Bets/NotEnoughChipsDialog", "BCCloseBtn");
    txtU(box.text("txtTitle"), "app-label-error", "Error");
    txtU(box.text("CBOKBtn.txtText"), "app-button-ok", "OK");
    box.text("BetConfirmTxt").setText("You Don't Have Enough Chips To Place This Bet!");
    onButton(box.child("CBOKBtn"), this, [this] { emit leave(); });
}

} // namespace sports
