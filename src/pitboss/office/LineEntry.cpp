/*
 * Shows the games of one sport and period as list rows with editable fields and sends what was
 * typed to the server. Choosing a sport starts a handler in m_coming, which takes the place of
 * m_lines only when its lines have arrived, so the old rows stay up until then. HandleLines then
 * rebuilds m_rows, m_games and m_forms together, and a game row carries the index that finds its
 * line and its form. The fields write into m_forms through that index, so the focus has to be
 * dropped before the forms are replaced.
 */
#include "pitboss/office/LineEntry.h"

#include "Utils/SimpleSelect.h"
#include "platform/InputField.h"
#include "platform/Stage.h"
#include "shell/LeagueCache.h"
#include "sports/lines/rules/Leagues.h"

namespace pitboss {

namespace {

void fillColumnLabels(const Clip& row)
{
    applyWording(row, {{"Spread", "app-sports-spread", "Spread"},
                       {"MoneyLine", "app-sports-moneyline", "Money Line"},
                       {"TotalPoints", "app-sports-totalpoints", "Total Points"}});
}

void showTexts(const Clip& row, const EntryForm& form)
{
    for (int index = 0; index < EntryForm::FIELD_COUNT; ++index) {
        const auto field = EntryForm::Field(index);
        row.text(EntryForm::nameOf(field)).setText(form.text(field));
    }
}

} // namespace

LineEntry::LineEntry(Clip& holder, BackOffice& office)
    : OfficeScreen(holder, office)
{
    label({{"TitleText", "app-pitboss-line-entry", "Line Entry", Wording::Upper},
           {"InstructionsBtn", "app-pitboss-line-entry-instructions", "Line Entry Instructions",
            Wording::Upper},
           {"SportLabel", "app-label-sport", "Sport", Wording::AsIs, "%1:"},
           {"PeriodLabel", "app-label-period", "Period", Wording::AsIs, "%1:"},
           {"ContinueBtn", "app-button-save", "Save", Wording::Upper},
           {"DataContainer.Empty", "app-pitboss-choose-sport", "Choose a sport to see its lines"}});
    initializeI18N(this, [this] { fillLegend(); });
    onButton(child("InstructionsBtn"), this, [this] { showInstructions(); });
    onButton(child("ContinueBtn"), this, [this] { onLineEntrySave(); });

    on(&child<SimpleSelect>("SelectSport"), &SimpleSelect::change, this,
       [this] { onLineEntrySportChanged(); });
    auto& period = child<SimpleSelect>("SelectPeriod");
    on(&period, &SimpleSelect::change, this, [this, &period] { LoadLines(period.selectedValue()); });
}

void LineEntry::fillLegend()
{
    // Puts the typed text in quotes before its meaning, as in "*" - Remove Line. The shade entries
    // start with the translated word for a line, which gives "Line s" - Soft Shade.
    const auto explain = [this](const char* field, const QString& typed, const QString& meaning) {
        showText(clip(), field, '"' + typed + "\" - " + meaning);
    };
    const QString line = t("app-pitboss-label-line", "Line");
    explain("RemoveLineText", "*", t("app-pitboss-remove-line", "Remove Line"));
    explain("RemoveShadeText", "r", t("app-pitboss-remove-shade", "Remove Shade"));
    explain("SoftShadeText", line + " s", t("app-pitboss-soft-shade", "Soft Shade"));
    explain("HardShadeText", line + " h", t("app-pitboss-hard-shade", "Hard Shade"));
}

void LineEntry::showInstructions()
{
    auto* box = new View("pitboss/LineEntryInstrucionsDialog", clip(), this);
    closeWithScreen(*box);
    applyWording(box->clip(), {{"TitleText", "app-pitboss-line-entry-instructions", "Line Entry Instructions",
                                Wording::Upper},
                               {"InstructionsText", "app-pitboss-line-entry-entering",
                                "Instructions for Entering Lines", Wording::Upper}});
}

// Begins afresh at each opening: both handlers are retired and the sport is forgotten before
// showChoice() runs, so the selects come up without a choice. The empty m_sportId also makes the
// next HandleLines count as a change of sport, which scrolls the list to its top.
void LineEntry::open()
{
    clearRows();
    list().clear();
    retire(std::exchange(m_lines, nullptr));
    retire(std::exchange(m_coming, nullptr));
    m_sportId.clear();
    showChoice();
    if (getMain().leagues().loaded())
        fillSports();
    else
        getMain().leagues().getKnownProSports(this, [this] { fillSports(); });
}

// Sports that are inactive or have no leagues are left out, since choosing one would give
// onLineEntrySportChanged() nothing to load.
void LineEntry::fillSports()
{
    QList<SelectItem> items;
    for (const auto& [id, config] : getMain().leagues().proLeagues().entries()) {
        const auto sport = sports::SportInfo::fromJson(config);
        if (sport.active && !sport.leagues.empty())
            items.append({sport.labelI18N, id});
    }
    child<SimpleSelect>("SelectSport").setItems(items);
}

// Reads m_sportId and m_lines, not what was last clicked. After a failed load the sport select
// therefore goes back to the sport whose rows are still showing. Without a handler there are no
// periods, and the period select is disabled.
void LineEntry::showChoice()
{
    child<SimpleSelect>("SelectSport").setSelectedValue(m_sportId);

    QList<SelectItem> items;
    for (const QString& code : m_lines ? m_lines->GetPeriodList() : QStringList())
        items.append({periodName(code), code});
    auto& period = child<SimpleSelect>("SelectPeriod");
    period.setItems(items);
    period.setSelectedValue(m_lines ? m_lines->activePeriod() : QString());
    period.setEnabled(!items.isEmpty());
}

void LineEntry::onLineEntrySportChanged()
{
    const QString sportId = child<SimpleSelect>("SelectSport").selectedValue();
    QList<sports::LeagueSelection> leagues;
    for (const auto& league : sports::SportInfo::fromJson(getMain().leagues().proLeagues()[sportId]).leagues)
        leagues.append(league.selection(sportId));
    if (leagues.isEmpty())
        return showChoice();

    auto* lines = new sports::HighSchoolLinesHandler(leagues, {}, this);
    // A sport that is still loading is dropped here, so of two quick choices only the later one
    // can reach the rows.
    retire(std::exchange(m_coming, lines));
    on(lines, &sports::ZiruLinesHandler::failed, this, [this] { showChoice(); });
    // This also runs when LoadLines() fetches another period with the same handler. That handler
    // is then m_lines and not m_coming, so nothing is swapped and only the rows are rebuilt. On a
    // first load the inner exchange empties m_coming, the outer one puts the new handler into
    // m_lines, and the old handler is retired.
    on(lines, &sports::ZiruLinesHandler::complete, this, [this, lines, sportId] {
        if (lines == m_coming)
            retire(std::exchange(m_lines, std::exchange(m_coming, nullptr)));
        HandleLines(sportId);
    });
    getMain().showLoadingScreen(t("app-pitboss-loading-games", "Loading games"));
    lines->RetrieveLines(getMain().getUser().id, sports::WHOLE_GAME, true);
}

// Reuses the handler on display, whose complete signal was tied to HandleLines() when its sport
// was chosen. Before any sport has loaded this does nothing.
void LineEntry::LoadLines(const QString& period)
{
    if (m_lines)
        m_lines->RetrieveLines(getMain().getUser().id, period, true);
}

void LineEntry::clearRows()
{
    // A field that is left later would report to the wrong form.
    if (clip().holds(Stage::current().focusedField()))
        Stage::current().clearFocus();
    m_rows.clear();
    m_games.clear();
    m_forms.clear();
}

// Builds the row list league by league. A league with two games followed by one without games
// gives League, Game 0, Game 1, NoResults.
void LineEntry::HandleLines(const QString& sportId)
{
    clearRows();
    // exchange() returns the former sport, so this is true only if the sport differs. A new period
    // or the reload after a save leaves the scroll position alone.
    const bool otherSport = std::exchange(m_sportId, sportId) != sportId;
    showChoice();
    for (const sports::LeagueSelection& league : m_lines->GetLeaguesList()) {
        const auto games = m_lines->GetLinesForLeague(sportId, league.LeagueID);
        m_rows.push_back({games.empty() ? Row::NoResults : Row::League, m_lines->titleOf(league)});
        for (const sports::ZiruLine& game : games) {
            // The size before the push is the index that this game is about to take in both
            // m_games and m_forms, so the three pushes belong together.
            m_rows.push_back({Row::Game, {}, m_games.size()});
            m_games.push_back(game);
            m_forms.emplace_back(game.eventID, game.utc, m_lines->activePeriod(), m_lines->GetEntryList());
        }
    }

    const auto kindOf = [this](int index) {
        // Indexed by Row::Kind, so the order must stay League, NoResults, Game.
        constexpr std::array ARTS{"pitboss/SportLeagueBar", "pitboss/NoResultsBar", "pitboss/SWBetEntry"};
        return RowList::RowKind{ARTS[m_rows[index].kind]};
    };
    list().setRows(this, std::ssize(m_rows), kindOf, std::bind_front(&LineEntry::fillRow, this));
    if (otherSport)
        list().goTop();
}

// A NoResults row returns before the column labels are filled; league and game rows both get them.
void LineEntry::fillRow(Clip& row, int index)
{
    const Row& entry = m_rows[index];
    if (entry.kind == Row::NoResults)
        return showText(row, "GameName",
                        t("app-sports-message-no-results", "No Results For") + ' ' + entry.title);
    fillColumnLabels(row);
    if (entry.kind == Row::League)
        showText(row, "GameName", entry.title);
    else
        fillGame(row, entry.game);
}

// Draws the game's offers and the owner's entries. The entries come from the form and not from the
// clip, so text typed earlier is still there when the row is filled again.
void LineEntry::fillGame(Clip& row, size_t game)
{
    const sports::ZiruLine& line = m_games[game];
    showText(row, "DateTime", line.dateTime);
    showText(row, "HomeTeam", line.homeLabel);
    showText(row, "AwayTeam", line.awayLabel);
    for (const sports::Pick pick : sports::ALL_PICKS) {
        if (pick != sports::MLDraw)
            showText(row, sports::nameOf(pick), sports::offerText(pick, line.offer(pick)));
    }

    showTexts(row, m_forms[game]);
    for (int index = 0; index < EntryForm::FIELD_COUNT; ++index) {
        const auto field = EntryForm::Field(index);
        const QString name = EntryForm::nameOf(field);
        const Shade shade = m_forms[game].shade(field);
        row.child("Shade" + name)
            .gotoAndStop(shade == Shade::Soft   ? "soft"
                         : shade == Shade::Hard ? "hard"
                                                : "none");

        // Each edit goes to the form at once, while leave() waits until the field loses the focus.
        // Submitting only gives up the focus, so both ways out of a field pass through the
        // focusOut handler. That handler then redraws the row's texts from the form, to show what
        // leave() made of them.
        auto& input = row.child<InputField>(name);
        on(&input, &InputField::edited, this,
           [this, game, field, &input] { m_forms[game].type(field, input.text()); });
        on(&input, &InputField::submitted, this, [&input] { input.setFocused(false); });
        on(&input, &InputField::focusOut, this, [this, game, field, &row] {
            m_forms[game].leave(field);
            // A row that is scrolled out of view loses the focus as it goes.
            if (!isRetired(&row))
                showTexts(row, m_forms[game]);
        });
    }
}

void LineEntry::onLineEntrySave()
{
    if (!m_lines)
        return;
    // Dropping the focus runs the focusOut handler of a field that is still being edited, so
    // leave() has been applied before entriesPayload() reads the forms.
    Stage::current().clearFocus();
    save(CasinoRemoteService::PROVIDER2_PITBOSS_FIX, entriesPayload(m_forms)).send([this](const Reply&) {
        // The reload replaces the forms with what the server now holds. It is skipped if the
        // screen was hidden or reopened without a sport while the save was under way.
        if (m_lines && clip().isVisible())
            LoadLines(m_lines->activePeriod());
    });
}

} // namespace pitboss
