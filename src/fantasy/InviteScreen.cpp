/*
 * Lets the creator of a contest tick friends and passes the contest on with their ids. open starts
 * over for the given contest and loads the friends; the tiles write their ticks into m_friends,
 * from which selectedIds gathers the answer when the next button is clicked.
 */
#include "fantasy/InviteScreen.h"

#include "Utils/Buttons.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/social/FriendTile.h"

namespace fantasy {

using enum Wording::Case;

InviteScreen::InviteScreen(Clip& holder, QObject* section)
    : Screen(holder, section)
{
    child("NextBTN").onClick(this, [this] { emit friendsChosen(m_contest, selectedIds()); });
    initializeI18N(this, [this] {
        labelBanner();
        applyWording(clip(), {{"TitleText", "app-fantasy-invite-friends", "Invite Friends", Upper},
                              {"NextBTN", "app-button-next", "Next", Upper},
                              {"EntriesLabel", "app-fantasy-contest-entries", "Entries", Upper}});
    });
}

void InviteScreen::open(const FantasyContest& contest)
{
    // A copy is kept because the contest is sent on only with a later click.
    m_contest = contest;
    showBanner(contest, "EntriesText", 0, contest.size);
    clearRows();
    // Ticks made for an earlier contest must not be passed on with this one.
    m_friends.clear();
    disableButton(child("NextBTN"));

    Call(this, CasinoRemoteService::FRIENDS)
        .loading(t("app-message-loading-friends", "Loading Friends…"))
        .latest(m_request)
        .send([this](const Reply& reply) {
            for (const Json& item : reply["friends"].list()) {
                m_friends.push_back({item["id"].text(), item["name"].text(), item["photo"].text(),
                                     item["selected"].truthy()});
            }
            showGrid({.line = "fantasy/FriendLine", .tile = "fantasy/FriendCheckboxWithPic", .columns = 4},
                     int(m_friends.size()), std::bind_front(&InviteScreen::fillTile, this));
        });
}

void InviteScreen::fillTile(Clip& tile, int index)
{
    const Guest& guest = m_friends[index];
    // The handler keeps the index and not the reference, as open clears and refills m_friends.
    // Tiles and friends therefore have to stay in the same order.
    showFriendTile(tile, guest.name, guest.photo, guest.selected, &tile, [this, index](bool ticked) {
        m_friends[index].selected = ticked;
        // Taking away the last tick turns the button off again.
        setButtonEnabled(child("NextBTN"), !selectedIds().isEmpty());
    });
}

QStringList InviteScreen::selectedIds() const
{
    QStringList ids;
    for (const Guest& guest : m_friends) {
        if (guest.selected)
            ids += guest.id;
    }
    return ids;
}

} // namespace fantasy
