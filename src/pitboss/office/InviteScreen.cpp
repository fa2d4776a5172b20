/*
 * Lets the owner tick friends and invite them to his room, or reach people outside the app by
 * e-mail or the social network. Opening the screen loads the friends; each edit of the filter
 * redraws the grid from that list without a new request. Ticks are kept by id, apart from the
 * tiles, so they survive the redraw. Both the ticked friends and those picked outside end in
 * invite(), which moves on to the invited players.
 */
#include "pitboss/office/InviteScreen.h"

#include "platform/InputField.h"
#include "shell/social/FriendTile.h"
#include "shell/social/Invitations.h"

namespace pitboss {

namespace {

constexpr int TILES_IN_ROW = 4;
constexpr auto INVITE_TYPE = "pitboss";

} // namespace

InviteScreen::InviteScreen(Clip& holder, BackOffice& office)
    : OfficeScreen(holder, office)
{
    label(wordings());
    label({{"ExternalBtn", "app-invite-friends", "Invite Friends", Wording::Upper},
           {"EmailBtn", "app-invite-email", "Invite via Email", Wording::Upper}});
    onButton(child("SubmitBtn"), this, [this] { onDoInvitePeople(); });
    onButton(child("ExternalBtn"), this, [this] { onDoExtInvitePeople(); });
    onButton(child("EmailBtn"), this, [] { getMain().emailInvites(INVITE_TYPE); });
    on(&child<InputField>("txtFilter"), &InputField::edited, this, [this] { renderFriendsInviteList(); });
}

Wordings InviteScreen::wordings()
{
    return {{"TitleText", "app-pitboss-invite-players", "INVITE PLAYERS", Wording::Upper},
            {"SubmitBtn", "app-button-submit", "Submit", Wording::Upper},
            {"txtFilterDemo", "app-pitboss-find", "Find Friends", Wording::Upper}};
}

void InviteScreen::open()
{
    m_friends.clear();
    m_ticked.clear();
    list().clear();
    auto& filter = child<InputField>("txtFilter");
    filter.setText({});
    filter.setFocused(true);
    // Nothing is ticked yet; the first tick enables it.
    disableButton(child("SubmitBtn"));
    // Inviting through the social network needs an account there.
    child("ExternalBtn").setVisible(!getMain().getUser().facebookId.isEmpty());

    load(CasinoRemoteService::FRIENDS, {}, t("app-message-loading-friends", "Loading Friends…"))
        .send([this](const Reply& reply) {
            m_friends = Friend::listFrom(reply["friends"]);
            renderFriendsInviteList();
        });
}

// Leaves out the friends who have already accepted and those whose name does not contain the
// filter. Friends with a pending invitation still appear.
void InviteScreen::renderFriendsInviteList()
{
    QSet<QString> joined;
    for (const Player& player : roster().players(&Player::accepted))
        joined.insert(player.id);
    const QLocale language(getMain().locale());
    const QString filter = language.toLower(text("txtFilter").text());

    const auto shown = std::make_shared<std::vector<Friend>>();
    for (const Friend& person : m_friends) {
        if (!joined.contains(person.id) && language.toLower(person.name).contains(filter))
            shown->push_back(person);
    }
    list().setGrid(this, std::ssize(*shown), TILES_IN_ROW, "pitboss/FriendRow",
                   [this, shown](Clip& row, int line, int column) {
                       addTile(row, (*shown)[line * TILES_IN_ROW + column], column);
                   });
    showWhenEmpty();
}

void InviteScreen::addTile(Clip& row, const Friend& person, int column)
{
    Clip& tile = row.add("pitboss/FriendCheckboxWithPic", {{"column", column}});
    const QString id = person.id;
    showFriendTile(tile, person.name, person.photo, m_ticked.contains(id), this, [this, id](bool ticked) {
        if (ticked)
            m_ticked.insert(id);
        else
            m_ticked.remove(id);
        // Looks at all ticks, including those that the filter hides at the moment.
        setButtonEnabled(child("SubmitBtn"), !m_ticked.isEmpty());
    });
}

void InviteScreen::onDoInvitePeople()
{
    QStringList ids;
    // Goes through the whole list, not the filtered one, so a ticked friend is invited even when
    // the filter hides his tile. The ids come out in the order of m_friends, which a QSet would
    // not give.
    for (const Friend& person : m_friends) {
        if (m_ticked.contains(person.id))
            ids << person.id;
    }
    invite("ids", ids);
}

void InviteScreen::onDoExtInvitePeople()
{
    getMain().clickInvites(INVITE_TYPE, t("app-pitboss-invitation-title", "Zovoviz Invitation"),
                           t("app-pitboss-invitation", "You friend invites you to join zovoviz room"), this,
                           [this](const QStringList& ids) { invite("uids", ids); });
}

void InviteScreen::invite(const QString& field, const QStringList& ids)
{
    // The outside picker may return with nobody chosen, and then no request is sent.
    if (ids.isEmpty())
        return;
    load(CasinoRemoteService::PITBOSS_INVITE, {{field, ids.join(',')}}, t("app-pitboss-inviting", "Inviting"))
        .send([this](const Reply&) {
            if (!clip().isVisible())
                return;
            // Going back first takes this screen out of the way, so Back from the invited players
            // does not return to a form that has been sent.
            office().goBack();
            office().open("AdminInvitedPlayers");
        });
}

} // namespace pitboss
