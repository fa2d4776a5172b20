/*
 * Collects the settings of a new contest, previews the games of the chosen day, and either creates
 * the contest or hands it on for friends to be picked. Choosing a sport unlocks the calendar, for
 * high schools only once a league is picked, and the games are then loaded for sport and date. The
 * widgets hold the state: `form()` reads them into a ContestForm whenever one is needed, and that
 * form finds the faults. `m_firstGame` is kept beside them, so it has to be dropped when the
 * choice behind it changes.
 */
#include "fantasy/CreateScreen.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "Utils/SimpleCalendarControl.h"
#include "Utils/SimpleSlider.h"
#include "fantasy/SchoolPicker.h"
#include "platform/Clock.h"
#include "platform/InputField.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace fantasy {
namespace {

using enum Wording::Case;

constexpr qreal GAMES_SCROLL_STEP = 20;
constexpr const char* ALREADY_BEGUN =
    "You can no longer use this date to create a contest, as the events have already begun.";
constexpr const char* INVALID_DATE = "Please select valid contest date!";

QString messageOf(FormFault fault)
{
    switch (fault) {
    case FormFault::EmptyName: return t("app-fantasy-message-empty-name", "Empty name!");
    case FormFault::LongName: return t("app-fantasy-message-long-name", "Name is too long!");
    case FormFault::NoSport: return t("app-fantasy-message-missing-sport", "Please select sport!");
    case FormFault::NoLeague: return t("app-fantasy-message-select-league", "Please select league!");
    case FormFault::NoDate: return t("app-fantasy-message-select-date", "Please select contest date!");
    case FormFault::PastDate: return t("app-fantasy-message-select-date-valid", INVALID_DATE);
    case FormFault::NoGames: return t("app-fantasy-message-no-games", "No games for selected date!");
    case FormFault::Begun: return t("app-fantasy-message-event-begin", ALREADY_BEGUN);
    case FormFault::NoFee: return t("app-fantasy-message-select-fee", "Please enter entry fee!");
    }
    // Reached only by a value the switch does not list. Without a `default` label, a compiler can
    // warn about a fault that was added without a message.
    return {};
}

} // namespace

CreateScreen::CreateScreen(Clip& holder, QObject* section)
    : Screen(holder, section)
    , m_name(child<InputField>("ContestNameText"))
    , m_fee(child<InputField>("FeeText"))
    , m_calendar(child<SimpleCalendarControl>("Calendar"))
    , m_gamesSlider(child<SimpleSlider>("GamesTextSlider"))
    , m_size(child<SimpleSelect>("SelectSize"))
    , m_multiple(child<SimpleSelect>("SelectMultiple"))
    , m_prizes(child<SimpleSelect>("SelectPrizes"))
    , m_headToHead(child<SimpleClipButton>("TypeHead"))
    , m_public(child<SimpleClipButton>("CheckPublic"))
    , m_leagues(clip(), false, this, [this] { onSportSelected(); })
    , m_schools(new SchoolPicker(child("HighSchools"), this))
{
    on(m_schools, &SchoolPicker::leagueChanged, this, [this] {
        // An empty league does not unlock the calendar, but the games are loaded anew even then,
        // since that clears those of the former league.
        if (!m_schools->league().isEmpty())
            enableCalendar(true);
        loadGames();
    });
    on(&m_calendar, &SimpleCalendarControl::change, this, [this] { onDateSelected(); });
    m_calendar.render();
    const Clip& area = child("GamesArea");
    m_gamesSlider.attachTo(child("GamesListText"), area.width(), area.height(), GAMES_SCROLL_STEP);

    setUpOptions();
    onButton(child("NextBTN"), this, [this] { onNextClicked(); });
    // The prize structures get their items in `onI18N`, so that select has nothing to offer until
    // it has run.
    initializeI18N(this, [this] { onI18N(); });
}

void CreateScreen::setUpOptions()
{
    QList<SelectItem> sizes;
    // Both bounds are included, and each item carries the size itself as its value, which `form()`
    // reads back.
    for (int size = ContestForm::SMALLEST_SIZE; size <= ContestForm::LARGEST_SIZE; ++size)
        sizes.append({QString::number(size), size});
    m_size.setItems(std::move(sizes));
    // `form()` turns the values 1 and 0 into a bool. Yes stands first, so it is what `reset`
    // selects with index 0.
    m_multiple.setItems({{t("app-label-yes", "Yes"), 1}, {t("app-label-no", "No"), 0}});

    const auto update = [this] { updateTotalPrizes(); };
    on(&m_size, &SimpleSelect::change, this, update);
    on(&m_prizes, &SimpleSelect::change, this, update);
    on(&m_fee, &InputField::edited, this, update);
    getMain().attachKeypad(m_fee, this);

    wireGroup({&m_headToHead, &child<SimpleClipButton>("TypeContest")}, false, this,
              [this] { onTypeChanged(); });
    wireGroup({&m_public, &child<SimpleClipButton>("CheckPrivate")}, false, this);
}

void CreateScreen::onI18N()
{
    applyWording(clip(),
                 {{"TitleText", "app-fantasy-create-name", "Contest Name", Upper},
                  {"SportLabel", "app-fantasy-create-sport", "Select Sport", Upper, "%1:"},
                  {"DateLabel", "app-fantasy-create-date", "Date", Upper, "%1:"},
                  {"OptionsLabel", "app-fantasy-create-options", "Entry Options", Upper, "%1:"},
                  {"GamesLabel", "app-fantasy-create-games", "Games for this date", Upper, "%1:"},
                  {"PrizesLabel", "app-fantasy-create-prizes", "Total Prizes", Upper, "%1:"},
                  {"TypeLabel", "app-fantasy-create-type", "Contest Type", Upper, "%1:"},
                  {"HighSchools.InstructionsText", "app-fantasy-create-hs",
                   "USE THE FOLLOWING OPTIONS TO FILTER HIGHSCHOOL TEAM AND LEAGUE FOR YOU SELECTION", Upper},
                  {"TypeHead", "app-fantasy-type-head", "Head-To-Head"},
                  {"TypeContest", "app-fantasy-type-contest", "Contest"},
                  {"PublicLabel", "app-label-public", "Public", Upper},
                  {"PrivateLabel", "app-label-private", "Private", Upper},
                  {"PublicDescription", "app-label-public-description",
                   "Games are posted in the lobby and anyone can join", Upper},
                  {"PrivateDescription", "app-label-private-description",
                   "Games are Invite only. Games will not be posted in lobby", Upper},
                  {"NextBTN", "app-button-next", "Next", Upper},
                  {"SizeLabel", "app-fantasy-create-size", "Contest Size"},
                  {"MultiLabel", "app-fantasy-create-multi", "Multi-Entry"},
                  {"EntryFeeLabel", "app-fantasy-create-entry", "Entry Fee"},
                  {"PrizeLabel", "app-fantasy-create-prize", "Prize Structure"},
                  {"InstructionsText", "app-fantasy-create-refund",
                   "If a contest does not fill, the contest will not run and all entry fees will be refunded",
                   AsIs, "*** %1"}});

    QList<SelectItem> structures;
    for (const PrizeStructure& structure : selectPrizesList) {
        // Keys are numbered by the entries added so far, so the order of `selectPrizesList` must
        // match that of the phrases: its third entry looks up `app-fantasy-structure-2`.
        const QString key = "app-fantasy-structure-" + QString::number(structures.size());
        structures.append({t(key, structure.label), structure.winners});
    }
    m_prizes.setItems(std::move(structures));
}

void CreateScreen::reset()
{
    m_name.setText({});
    m_fee.setText({});
    for (SimpleSelect* select : {&m_size, &m_multiple, &m_prizes})
        select->setSelectedIndex(0);
    m_public.setSelected(true);
    child<SimpleClipButton>("TypeContest").setSelected(true);
    // Called outright, so that size and multi-entry are unlocked and the total is refreshed
    // whether or not `setSelected` reports a change.
    onTypeChanged();

    m_leagues.deselect();
    m_schools->hide();
    m_calendar.setSelectedDate({});
    enableCalendar(false);
    // Comes after the sport, league and date are cleared, so that a games request set off by a
    // signal from those steps is stopped as well.
    forgetGames();
    m_name.setFocused(true);
}

void CreateScreen::leave()
{
    Screen::leave();
    // A late reply would otherwise fill the list, or raise the message about events already begun,
    // after the user has left the screen.
    m_gamesRequest.stop();
    m_schools->hide();
    m_name.setFocused(false);
}

ContestForm CreateScreen::form() const
{
    // Designated initialisers must follow the order in which ContestForm declares its fields, so a
    // new one has to go in its matching place.
    return {.name = m_name.text(),
            .sport = m_leagues.selected(),
            .schoolState = m_schools->state(),
            .schoolLeague = m_schools->league(),
            .schoolLeagueLabel = m_schools->leagueLabel(),
            .day = m_calendar.selectedDate(),
            .firstGame = m_firstGame,
            .headToHead = m_headToHead.selected(),
            .size = m_size.selectedValue().toInt(),
            .isMultiple = m_multiple.selectedValue().toInt() > 0,
            .winners = m_prizes.selectedValue().toInt(),
            .fee = toNumber(m_fee.text()),
            .isPublic = m_public.selected()};
}

void CreateScreen::onSportSelected()
{
    // Runs as the selection callback of the league list and relies on an entry being selected.
    const LeagueEntry* sport = m_leagues.selected();
    if (sport->kind == LeagueEntry::HighSchool) {
        // Neither the calendar nor the games are touched for a high school sport here; both follow
        // from `leagueChanged` when a league is picked.
        m_schools->open(sport->league);
        // The panel has taken room from the games.
        showGames(text("GamesListText").text());
    } else {
        m_schools->hide();
        enableCalendar(true);
        loadGames();
    }
}

void CreateScreen::onDateSelected()
{
    // Today passes this test. Whether its events have begun is decided in `onGames`, from the
    // first game.
    if (m_calendar.selectedDate() < currentTime().date()) {
        m_calendar.setSelectedDate({});
        getMain().showError(t("app-fantasy-message-valid-date", INVALID_DATE));
    }
    loadGames();
}

void CreateScreen::enableCalendar(bool enabled)
{
    m_calendar.setEnabled(enabled);
    m_calendar.setOpacity(enabled ? 1 : 0.5);
}

void CreateScreen::showGames(const QString& lines)
{
    // The text goes in first, because the slider's range is taken from the height of the text as
    // it then stands. The window is measured on each call, as its size is not constant.
    showText(clip(), "GamesListText", lines);
    const QSizeF window = child("GamesArea").size();
    m_gamesSlider.setWindowSize(window);
    m_gamesSlider.setSliderHeight(window.height());
    m_gamesSlider.updateHeight(text("GamesListText").height() + 2);
    m_gamesSlider.goTop();
}

void CreateScreen::forgetGames()
{
    // Without this, a reply still under way could bring back the games of a choice that no longer
    // holds.
    m_gamesRequest.stop();
    m_firstGame.reset();
    showGames({});
}

void CreateScreen::loadGames()
{
    forgetGames();
    // With nothing to ask for yet, the list just stays cleared. Otherwise the call is tied to
    // `m_gamesRequest`, the handle that `forgetGames` and `leave` stop.
    if (const std::optional<QJsonObject> request = form().gamesRequest()) {
        Call(this, CasinoRemoteService::FANTASY_GAMES, *request)
            .loading(t("app-fantasy-loading-games", "Loading Games"))
            .latest(m_gamesRequest)
            .send([this](const Reply& reply) { onGames(reply["games"]); });
    }
}

void CreateScreen::onGames(const Json& games)
{
    QString lines;
    for (const Json& game : games.list()) {
        lines +=
            game["homeTeam"].text() + " @ " + game["awayTeam"].text() + ' ' + game["estTime"].text() + '\n';
        // `loadGames` has reset this, so the first game in the reply is the one kept. The reply is
        // thus taken to be in order of start: with games at 13:00 and 16:00, the one at 13:00
        // decides whether the day has begun.
        if (!m_firstGame)
            m_firstGame = {game["uDate"].numberOr(0), game["startTime"].text()};
    }
    showGames(lines);
    // Only a notice, which leaves the date selected. The form carries the first game along, and
    // `onNextClicked` checks it again against the time of the tap.
    if (m_firstGame && m_firstGame->hasBegun(currentTime()))
        getMain().showError(t("app-fantasy-message-started", ALREADY_BEGUN));
}

void CreateScreen::onTypeChanged()
{
    // Head-to-head sets the smallest size and no multi-entry, then locks both. Going back to a
    // contest unlocks them but does not restore the earlier values.
    if (m_headToHead.selected()) {
        m_size.setSelectedValue(ContestForm::SMALLEST_SIZE);
        m_multiple.setSelectedValue(0);
    }
    m_size.setEnabled(!m_headToHead.selected());
    m_multiple.setEnabled(!m_headToHead.selected());
    updateTotalPrizes();
}

void CreateScreen::updateTotalPrizes()
{
    const ContestForm chosen = form();
    // The number of winners can call for another size than the one chosen. It is written back to
    // the select so that later calls of `form()` agree with the total shown, and the total uses
    // `size` because `chosen` still holds the old one. A fee of 5 and a size of 10 give 50;
    // without a fee the text is blank.
    const int size = sizeFor(chosen.size, chosen.winners);
    m_size.setSelectedValue(size);
    text("PrizeTotalText").setText(chosen.fee > 0 ? "$ " + formatNumbers(chosen.fee * size) : QString());
}

void CreateScreen::onNextClicked()
{
    if (!getMain().checkOrAskUser())
        return;
    // One snapshot serves both the check and the result, so the contest sent on is the one that
    // was checked, even if a widget changes meanwhile.
    const ContestForm chosen = form();
    // A public contest is saved at once. A private one goes out with `friendsNeeded` instead, and
    // `saveContest` takes the friends as its second argument.
    if (const std::optional<FormFault> fault = chosen.fault(currentTime()))
        refuse(*fault);
    else if (chosen.isPublic)
        saveContest(chosen.contest());
    else
        emit friendsNeeded(chosen.contest());
}

void CreateScreen::refuse(FormFault fault)
{
    // The field may be gone by the time the message is closed, and a QPointer turns null with it.
    // It also stays null for faults that have no text field to return to.
    QPointer<InputField> field;
    if (fault == FormFault::EmptyName || fault == FormFault::LongName) {
        field = &m_name;
    } else if (fault == FormFault::NoFee) {
        field = &m_fee;
    } else if (fault == FormFault::PastDate) {
        // Only a past date is taken back, together with its games. For the other faults, `Begun`
        // included, the form stays as it was filled in.
        m_calendar.setSelectedDate({});
        forgetGames();
    }
    // The tap that closes the message would take the focus away again, so the field gets it afterwards.
    getMain().showMessageBox(t("app-label-error", "Error"), messageOf(fault), false, [field] {
        if (field && field->isVisible())
            field->setFocused(true);
    });
}

void CreateScreen::saveContest(FantasyContest contest, const QStringList& friends)
{
    Call(this, CasinoRemoteService::FANTASY_CREATE, creationRequest(contest, friends))
        .loading(t("app-fantasy-saving-data", "Saving Data"))
        .latest(m_request)
        .send([this, contest](const Reply& reply) mutable {
            // The id is known only from the reply, so it is added to the lambda's own copy of the
            // contest, which is why the lambda is `mutable`.
            contest.id = reply["contest"]["id"].text();
            // A contest without an id cannot be announced, so such a reply is treated as an
            // unreadable one although the call succeeded.
            if (contest.id.isEmpty())
                getMain().onRequestError(Reply::failure({}, Reply::UNREADABLE));
            else
                emit created(contest);
        });
}

} // namespace fantasy
