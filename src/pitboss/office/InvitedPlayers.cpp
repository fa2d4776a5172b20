/*
 * Lets the owner choose a token package for each player whose invitation is still pending, and
 * saves all the choices in one request. Opening the screen reloads the roster, and the reply fills
 * m_invited, which backs the rows. A choice is written into the player's next field there, and
 * Submit stays disabled until every one of them names a known package. Above the list stands a
 * table of the packages and their limits.
 */
#include "pitboss/office/InvitedPlayers.h"

#include "Utils/Amounts.h"
#include "pitboss/office/PackageArt.h"

namespace pitboss {

namespace {

// The last package has no limits to show.
constexpr int LIMITED_PACKAGES = 3;

} // namespace

InvitedPlayers::InvitedPlayers(Clip& holder, BackOffice& office)
    : OfficeScreen(holder, office)
{
    label(wordings());
    label({{"TitleText", "app-pitboss-invite-players", "INVITE PLAYERS", Wording::Upper},
           {"txtTypeText", "app-buy-tokens-type", "TOKEN TYPE", Wording::Upper},
           {"txtLimitsText", "app-buy-tokens-limits", "PLAYER LIMITS", Wording::Upper},
           {"txtGameText", "app-pitboss-game-limit", "Game Limit"},
           {"txtWeekText", "app-pitboss-week-limit", "Week Limit"},
           {"unlimG4.txt1", "app-label-unlimited", "Unlimited", Wording::Upper},
           {"unlimG4.txt2", "app-label-unlimited", "Unlimited", Wording::Upper}});
    // The table is filled by code and not by wordings, so it needs its own hook to follow a change
    // of language.
    initializeI18N(this, [this] { showPackageTable(); });
    onButton(child("ContinueBTN"), this, [this] { onAdminUpdatePlayerInvites(); });
}

Wordings InvitedPlayers::wordings()
{
    return {{"ContinueBTN", "app-button-submit", "Submit", Wording::Upper},
            {"PlayerLabel", "app-pitboss-player-id", "Player Id", Wording::Upper},
            {"LoadLabel", "app-pitboss-load-type", "Load Type", Wording::Upper}};
}

void InvitedPlayers::open()
{
    list().clear();
    // Stays disabled until the roster has arrived, so a list from an earlier visit cannot be
    // submitted.
    disableButton(child("ContinueBTN"));
    roster().loadPitbossPlayers([this] { renderPitbossInvitedList(); });
}

void InvitedPlayers::showPackageTable()
{
    showPackageCards(clip());
    const Packages& packages = getMain().getTokenData();
    // The fields count from 1: package 0 fills "txtLimitG1" and "txtLimitW1". With 2 packages the
    // loop stops after the second, and with 4 it stops after the third, whose successor has the
    // "Unlimited" texts instead.
    for (int index = 0; index < std::min<qsizetype>(LIMITED_PACKAGES, packages.size()); ++index) {
        const QString number = QString::number(index + 1);
        showText(clip(), "txtLimitG" + number, '$' + formatNumbers(packages[index].gameLimit, false));
        showText(clip(), "txtLimitW" + number, '$' + formatNumbers(packages[index].weekLimit, false));
    }
    child("unlimG4").setVisible(packages.size() > LIMITED_PACKAGES);
}

void InvitedPlayers::renderPitbossInvitedList()
{
    // Drawn again here because the packages may have changed since the screen was built.
    showPackageTable();
    m_invited = roster().players(&Player::isPending);
    list().setRows(this, std::ssize(m_invited), "pitboss/AdminPlayerInviteTypeLine",
                   [this](Clip& row, int index) {
                       const Player& player = m_invited[index];
                       showPerson(row, player.name, player.photo);
                       // The callback keeps the index, so that the choice lands in m_invited, from
                       // which packagesPayload() later builds the request.
                       showPackageChoice(row, player, this, [this, index](const ZiruTokenData& package) {
                           m_invited[index].next = package.id;
                           linesInvitesChanged();
                       });
                   });
    // Takes the place of the usual showWhenEmpty() text, to tell the owner where joined players
    // get their package.
    txt(list().text("Empty"), "app-pitboss-no-invitations",
        "No invitation is waiting for an answer. Players who have joined get their package in Player "
        "Maintenance.");
    linesInvitesChanged();
}

// Of three players, two with a known package and one without, the last keeps the button disabled.
// For an empty list all_of gives true, which enables it.
void InvitedPlayers::linesInvitesChanged()
{
    setButtonEnabled(child("ContinueBTN"), std::ranges::all_of(m_invited, [](const Player& player) {
                         return getMain().getToken(player.next) != nullptr;
                     }));
}

void InvitedPlayers::onAdminUpdatePlayerInvites()
{
    // Prevents a second submission while the first is under way. A failure puts the button back by
    // the usual rule, so the owner can try again with his choices intact.
    disableButton(child("ContinueBTN"));
    save(CasinoRemoteService::PITBOSS_MULTI_SAVE, packagesPayload(m_invited))
        .onFailure([this] { linesInvitesChanged(); })
        .send([this](const Reply&) {
            if (!clip().isVisible())
                return;
            // Two steps leave both this screen and the one before it. After an invitation the path
            // is home, the invite or delete choice, then this screen, so the owner lands on the
            // home screen.
            office().goBack();
            office().goBack();
        });
}

} // namespace pitboss
