/*
 * Collects the title, description, amount, odds and privacy of a personal bet and emits them
 * together as one Proposition. Odds and privacy live in members and are drawn from there, while
 * the three texts stay in their fields and are read when needed. While the form is visible a timer
 * compares the fields with the state of the Start Bet button, and a press checks them once more
 * before filledIn() goes out.
 */
#include "betafriend/BetForm.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "Utils/SimpleSelect.h"
#include "betafriend/AmountField.h"
#include "platform/Clock.h"
#include "platform/InputField.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace betafriend {
namespace {

constexpr Millis CHECK_INTERVAL = 500ms;

struct OddsControls {
    const char *value, *placeholder, *up, *down, *select;
};
// Indexed by Side, like m_odds, so the order of the rows must match the values of Side.
constexpr std::array<OddsControls, 2> ODDS_CONTROLS{{
    {"YourOddsTxt", "YourOddsLabel", "YourUp", "YourDown", "mySelect"},
    {"OppOddsTxt", "OppOddsLabel", "OppUp", "OppDown", "oppSelect"},
}};

} // namespace

BetForm::BetForm(Clip& holder, QObject* section)
    : Screen("PlaceBet", holder, section)
{
    for (const Side side : BOTH_SIDES)
        wireOdds(side);

    auto& amount = child<InputField>("WagerAmountTxt");
    groupWhileIdle(amount);
    getMain().attachKeypad(amount, this);

    showPrivacy(clip(), m_public);
    for (const char* box : {"PublicCheck", "PrivateCheck"}) {
        // Both boxes flip the same flag, so pressing the ticked one also changes the choice: a
        // press on PublicCheck while m_public is true makes the bet private.
        onButton(child(box), this, [this] {
            m_public = !m_public;
            showPrivacy(clip(), m_public);
        });
    }

    onButton(child("StartBetBtn"), this, [this] { onPlaceBetStartBetBtn(); });
    // Showing the form starts the polling and hiding it stops it, so this covers both directions.
    on(&clip(), &QQuickItem::visibleChanged, this, [this] { watchFields(); });
    initializeI18N(this, [this] { fillTexts(); });
}

void BetForm::fillTexts()
{
    labelPrivacy(clip());
    applyWording(clip(), {{"TitleText", "app-betafriend-betafriend", "Bet A Friend", Upper},
                          {"PlaceHolderTitle", "app-betafriend-placeholder-title", "Type in a title", Upper},
                          {"PlaceHolderDescription", "app-betafriend-placeholder-description",
                           "Type in a description", Upper},
                          {"PlaceHolderAmount", "app-betafriend-placeholder-amount", "Wager Amount", Upper},
                          {"YourLabel", "app-betafriend-placeholder-your", "Your", Upper},
                          {"OpponentLabel", "app-betafriend-placeholder-opp", "Opponent(s)", Upper},
                          {"YourOddsLabel", "app-betafriend-placeholder-your-odds", "Your Odds", Upper},
                          {"OppOddsLabel", "app-betafriend-placeholder-opp-odds", "Opponent(s) Odds", Upper},
                          {"StartBetBtn", "app-button-start-bet", "Start Bet", Upper}});
}

void BetForm::wireOdds(Side side)
{
    const OddsControls& controls = ODDS_CONTROLS[side];
    onButton(child(controls.up), this, [this, side] { setOdds(side, stepOdds(m_odds[side], +1)); });
    onButton(child(controls.down), this, [this, side] { setOdds(side, stepOdds(m_odds[side], -1)); });

    QList<SelectItem> items;
    // Each item takes its position as its number, the first 0, the next 1. The list must keep the
    // order of BZZ_ODDS_LIST, because the change handler looks the odds up there by selected
    // index.
    for (const int odds : BZZ_ODDS_LIST)
        items.append({QString::number(odds), int(items.size())});
    auto& select = child<SimpleSelect>(controls.select);
    select.setItems(items);
    on(&select, &SimpleSelect::change, this,
       [this, side, &select] { setOdds(side, BZZ_ODDS_LIST.at(select.selectedIndex())); });
}

// Arrows, drop-down and reset all come through here, which keeps the number, its placeholder and
// the drop-down in step with m_odds. Zero stands for odds not chosen yet: the text is emptied and
// the placeholder shows, whereas any other value is printed and hides it.
void BetForm::setOdds(Side side, int odds)
{
    const OddsControls& controls = ODDS_CONTROLS[side];
    m_odds[side] = odds;
    text(controls.value).setText(odds == 0 ? QString() : QString::number(odds));
    child(controls.placeholder).setVisible(odds == 0);
    child<SimpleSelect>(controls.select).setSelectedIndex(oddsIndex(odds));
}

void BetForm::resetOdds()
{
    for (const Side side : BOTH_SIDES)
        setOdds(side, 0);
}

void BetForm::watchFields()
{
    checkToProceed();
    // Assigning the member replaces the previous handle, and an empty one leaves a hidden form
    // without a timer.
    m_allFieldsTimer =
        clip().isVisible() ? every(this, CHECK_INTERVAL, [this] { checkToProceed(); }) : Handle();
}

bool BetForm::checkStartEligible() const
{
    // Zero odds count as missing, so a form fresh from resetOdds() can't be started until both
    // sides have a value.
    const auto isEmpty = [this](const char* field) { return text(field).text().isEmpty(); };
    return std::ranges::none_of(std::array{"TitleTxt", "WagerAmountTxt", "DescriptionTxt"}, isEmpty) &&
           m_odds[Team] != 0 && m_odds[Opponent] != 0;
}

void BetForm::checkToProceed()
{
    // Enabling it afresh would put out the glow under the pointer.
    Clip& button = child("StartBetBtn");
    if (button.isEnabled() != checkStartEligible())
        setButtonEnabled(button, checkStartEligible());
}

void BetForm::onPlaceBetStartBetBtn()
{
    // The button can lag behind the fields by up to one CHECK_INTERVAL. If a field was emptied 200
    // ms ago the press may still arrive, so it is refused here and the button brought up to date.
    if (!checkStartEligible())
        return checkToProceed();
    emit filledIn({.betTitle = text("TitleTxt").text(),
                   .betDescription = text("DescriptionTxt").text(),
                   .betAmount = typedAmount(text("WagerAmountTxt").text()),
                   .myOddValue = m_odds[Team],
                   .oppOddValue = m_odds[Opponent],
                   .betPublic = m_public});
}

void showPrivacy(const Clip& parent, bool isPublic)
{
    // Frame 2 is the ticked box and frame 1 the empty one, so exactly one of the pair is ticked.
    parent.child("PublicCheck").gotoAndStop(isPublic ? 2 : 1);
    parent.child("PrivateCheck").gotoAndStop(isPublic ? 1 : 2);
}

void labelPrivacy(const Clip& parent)
{
    applyWording(parent, {{"PublicLabel", "app-label-public", "Public", Upper},
                          {"PrivateLabel", "app-label-private", "Private", Upper}});
}

} // namespace betafriend
