/*
 * Edits the next package, limits and permissions of all members on two pages that share one
 * vector, m_forms. render() copies the members from the roster into it, and a row has the same
 * index on both pages. Edits stay in the forms until the Continue button sends them all in one
 * request. linesChanged() follows each finished edit and enables that button only while every form
 * is valid.
 */
#include "pitboss/office/Maintenance.h"

#include "Utils/SimpleClipButton.h"
#include "pitboss/office/PackageArt.h"
#include "platform/InputField.h"
#include "platform/Stage.h"

namespace pitboss {

namespace {

// In the order of RIGHT_FIELDS.
constexpr std::array BOXES{"chkSports",  "chkCasino",  "chkHorses", "chkParlays",
                           "chkTeasers", "chkFutures", "chkHS"};

// Pairs an input field with the MemberForm member it edits, so one loop serves both limits. For
// "txtWeekLimit", m_forms[index].*limit is m_forms[index].week.
constexpr std::pair<const char*, MemberForm::Limit MemberForm::*> LIMITS[] = {
    {"txtGameLimit", &MemberForm::game},
    {"txtWeekLimit", &MemberForm::week},
};

} // namespace

Maintenance::Maintenance(Clip& holder, BackOffice& office)
    : OfficeScreen(holder, office)
{
    label({{"TitleText", "app-pitboss-player-maintenance", "Player Maintenance", Wording::Upper},
           {"ContinueBTN", "app-button-continue", "Continue", Wording::Upper},
           {"APage.PlayerLabel", "app-pitboss-label-player", "Player", Wording::Upper},
           {"LoadLabel", "app-pitboss-load-amount", "Load Amount", Wording::Upper},
           {"GameLabel", "app-pitboss-game-limit", "Game Limit", Wording::Upper},
           {"WeekLabel", "app-pitboss-week-limit", "Week Limit", Wording::Upper},
           {"BPage.PlayerLabel", "app-pitboss-label-player", "Player", Wording::Upper},
           {"SportsLabel", "app-games-sports", "Sports", Wording::Upper},
           {"CasinoLabel", "app-games-casino", "Casino", Wording::Upper},
           {"HorsesLabel", "app-horses-label", "Horses", Wording::Upper},
           {"ParlaysLabel", "app-sports-parlays", "Parlays", Wording::Upper},
           {"TeasersLabel", "app-sports-teasers", "Teasers", Wording::Upper},
           {"HSLabel", "app-sports-high-school", "High School", Wording::Upper}});
    initializeI18N(this, [this] {
        showText(clip(), "FuturesLabel",
                 tU("app-sports-futures", "Futures") + " / \n" + tU("app-sports-props", "Props"));
    });
    onButton(child("ContinueBTN"), this, [this] { onAdminUpdatePlayerMaint(); });
}

void Maintenance::open()
{
    showPermissions(false);
    disableButton(child("ContinueBTN"));
    roster().loadPitbossPlayers([this] { render(); });
}

// Returns whether page B was showing, which has to be read before showPermissions(false) hides it.
// On page A nothing changes and the result is false.
bool Maintenance::stepBack()
{
    const bool onPermissions = child("BPage").isVisible();
    showPermissions(false);
    return onPermissions;
}

void Maintenance::showPermissions(bool shown)
{
    child("APage").setVisible(!shown);
    child("BPage").setVisible(shown);
}

void Maintenance::render()
{
    // A field that is left later would report to the wrong form.
    Stage::current().clearFocus();
    const std::vector<Player> members = roster().players(&Player::isMember);
    // The forms are made anew from the roster, so edits that were not saved are dropped here. Both
    // lists are refilled below because their handlers reach the forms by index.
    m_forms = std::vector<MemberForm>(members.begin(), members.end());
    child<RowList>("APage.DataContainer")
        .setRows(this, std::ssize(m_forms), "pitboss/PlayerMaintListLine",
                 std::bind_front(&Maintenance::fillLimitsRow, this));
    child<RowList>("BPage.DataContainer")
        .setRows(this, std::ssize(m_forms), "pitboss/PlayerMaintListLine2",
                 std::bind_front(&Maintenance::fillPermissionsRow, this));
    showWhenEmpty();
    // Forms fresh from the roster hold no edits, so there is nothing to send until linesChanged()
    // runs.
    disableButton(child("ContinueBTN"));
}

void Maintenance::fillLimitsRow(Clip& row, int index)
{
    const Player& player = m_forms[index].player;
    showPerson(row, player.name, player.photo);
    txtU(row.text("buttonEdit.txtText"), "app-pitboss-edit-player", "Player Edit");
    // Both lists are built from m_forms in the same order, so this row's index finds the same
    // player on page B.
    onButton(row.child("buttonEdit"), this, [this, index] {
        showPermissions(true);
        child<RowList>("BPage.DataContainer").reveal(index);
    });
    // The limits are redrawn after a new package is chosen, so the row shows the form's state
    // after choosePackage().
    showPackageChoice(row, player, this, [this, index](const ZiruTokenData& package) {
        m_forms[index].choosePackage(package);
        showLimits(index);
        linesChanged();
    });

    // Typing only stores the text. The check against the packages waits until the field is left,
    // so a half-typed number does not turn red. Until then the form's valid flags describe the
    // text as it was at the last check.
    for (const auto& [name, limit] : LIMITS) {
        auto& field = row.child<InputField>(name);
        on(&field, &InputField::edited, this,
           [this, index, &field, limit = limit] { (m_forms[index].*limit).text = field.text(); });
        on(&field, &InputField::submitted, this, [&field] { field.setFocused(false); });
        on(&field, &InputField::focusOut, this, [this, index] {
            m_forms[index].checkLimits(getMain().getTokenData());
            showLimits(index);
            linesChanged();
        });
    }
    showLimits(index);
}

// The list may have no clip for this index at the moment. The form still keeps the text and its
// validity, and fillLimitsRow() shows them when the row is filled.
void Maintenance::showLimits(int index)
{
    const Clip* row = child<RowList>("APage.DataContainer").row(index);
    if (!row)
        return;
    for (const auto& [name, member] : LIMITS) {
        const MemberForm::Limit& limit = m_forms[index].*member;
        row->text(name).setText(limit.text);
        row->text(name).setColor(limit.valid ? Qt::black : Qt::red);
    }
}

void Maintenance::fillPermissionsRow(Clip& row, int index)
{
    const Player& player = m_forms[index].player;
    showPerson(row, player.name, player.photo);
    // The position in BOXES is also the position in player.rights: box 2, "chkHorses", shows and
    // sets rights[2]. Reordering one without the other would change the wrong permission.
    for (size_t right = 0; right < BOXES.size(); ++right) {
        auto& box = row.child<SimpleClipButton>(BOXES[right]);
        box.setSelected(player.rights[right]);
        attachSound(box);
        box.onClick(this, [this, index, right, &box] {
            m_forms[index].player.rights[right] = box.selected();
            linesChanged();
        });
    }
}

bool Maintenance::allValid() const
{
    return std::ranges::all_of(m_forms, &MemberForm::valid);
}

// All forms are sent together, so one invalid limit of one member holds back the whole save.
void Maintenance::linesChanged()
{
    setButtonEnabled(child("ContinueBTN"), allValid());
}

void Maintenance::onAdminUpdatePlayerMaint()
{
    // The field that is being typed in has not been checked yet.
    Stage::current().clearFocus();
    // The button was enabled before the last field was checked. Clearing the focus has just run
    // that check, which may have found an invalid limit.
    if (!allValid())
        return;
    // Disabled while the request runs, so that the same forms are not sent twice. A failure
    // enables it again through linesChanged(); after a success it stays off until the next edit.
    disableButton(child("ContinueBTN"));
    save(CasinoRemoteService::PITBOSS_MULTI_SAVE, maintenancePayload(m_forms))
        .onFailure([this] { linesChanged(); })
        .send([this](const Reply&) { std::ranges::for_each(m_forms, &MemberForm::markSaved); });
}

} // namespace pitboss
