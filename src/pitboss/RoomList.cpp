/*
 * Lists the rooms a player can enter and reports the one he picks through a callback. The list is
 * kept in a static store shared by all instances, so going back to this screen need not ask the
 * server again. Signing out empties it.
 */
#include "pitboss/RoomList.h"

namespace pitboss {

namespace {

struct Room {
    QString id;
    QString name;
    QString ownerName;
};

/// Outlives the section, but not the user's sign-in.
std::optional<std::vector<Room>>& pitbossRooms()
{
    // No value means not fetched yet; an empty list means fetched, but without rooms, and is not
    // fetched again unless a reload is asked for.
    static std::optional<std::vector<Room>> rooms;
    static QMetaObject::Connection forgetting;
    // The connection ends with the main object, and a new one starts without a list.
    if (!forgetting) {
        rooms.reset();
        forgetting = on(&getMain(), &ZiruMain::userGone, &getMain(), [] { rooms.reset(); });
    }
    return rooms;
}

} // namespace

RoomList::RoomList(Clip& holder, QObject* owner, std::function<void(const QString&)> onEnter)
    : Screen("RoomSelect", holder, owner)
    , m_onEnter(std::move(onEnter))
{
    label({{"TitleText", "app-pitboss-player", "Player login", Wording::Upper},
           {"NameLabel", "app-pitboss-room-name", "Room Name", Wording::Upper},
           {"AdminLabel", "app-pitboss-pit-boss", "Dad Ozur", Wording::Upper}});
}

void RoomList::show(bool reload)
{
    // The kept list serves only when no reload is wanted; without one, even show(false) asks the
    // server.
    if (!reload && pitbossRooms())
        return renderPlayerRooms();
    load(CasinoRemoteService::PITBOSS_LIST, {}, t("app-pitboss-loading-rooms", "Loading Rooms"))
        .send([this](const Reply& reply) {
            // The previous list is replaced only when the reply is here.
            auto& rooms = pitbossRooms().emplace();
            for (const Json& room : reply["list"].list())
                rooms.push_back({room["id"].text(), room["name"].text(), room["user"].text()});
            renderPlayerRooms();
        });
}

// Needs a fetched list, as the optional is read without a check; both callers see to that.
void RoomList::renderPlayerRooms()
{
    showRows(*pitbossRooms(), "pitboss/PlayerRoomEnterLine", [this](Clip& row, const Room& room) {
        showText(row, "txtRoomName", room.name);
        showText(row, "txtAdminName", room.ownerName);
        txtU(row.text("EnterButton.txtText"), "app-button-enter", "Enter");
        // The id is copied, because the list that holds the room can be replaced or dropped while
        // the button remains.
        onButton(row.child("EnterButton"), this, [this, id = room.id] { m_onEnter(id); });
    });
    txt(list().text("Empty"), "app-pitboss-no-rooms",
        "Rooms appear here once you have accepted an invitation");
}

} // namespace pitboss
