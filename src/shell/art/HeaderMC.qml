import QtQuick
import Kavomark
import Kavomark.Widgets

// The header's controls. The bar itself is HeaderStrip.
Clip {
    objectName: "Header"
    width: Theme.stageWidth
    height: Theme.headerHeight

    HomeArea { objectName: "HeaderBtn" }

    // One frame for each purse. The two dark colours stand on a light plate.
    Box {
        id: purse
        objectName: "chipBtn"
        x: 400; y: 10; width: 290; height: 44
        radius: 22
        totalFrames: 4
        color: frame > 2 ? "#ece8ff" : Theme.ground
        borderColor: pressed ? Theme.gold : hovered ? Theme.muted : Theme.line

        Picture { x: 5; y: 5; width: 34; height: 34; source: "shell/purse" + purse.frame }
        // A figure too long to read whole keeps its sign, its first digits and its unit.
        Label {
            objectName: "chipsTxt"
            x: 46; width: 228; height: 44
            size: Theme.large; bold: true; fit: true; smallest: 18; elide: Text.ElideMiddle; align: Text.AlignHCenter
            color: ["#ffcc00", "#80f417", "#660099", "#0000ff"][purse.frame - 1]
        }
    }
    IconButton { objectName: "buyChipsBtn"; x: 698; y: 10; radius: 22; kind: "primary"; icon: "plus" }
    Row {
        anchors { right: parent.right; rightMargin: 146 }
        y: 10
        spacing: 10

        IconButton { objectName: "ButtonDeals2"; width: 56; icon: "video"; visible: false }
        IconButton { objectName: "ButtonDeals"; width: 56; icon: "video"; visible: false }
        IconButton { objectName: "earnChipsBtn"; width: 56; icon: "gift" }
        Button { objectName: "leaderBoardBtn"; width: 196; height: 44; icon: "trophy"; textSize: Theme.small }
    }

    HeaderDropDown {
        objectName: "Settings"
        x: 1230
        boxName: "InfoBox"
        trigger: IconButton {
            objectName: "FriendBtn"
            y: 10; width: 52
            icon: "menu"

            Box {
                objectName: "Notifications"
                x: 32; y: -6; width: Math.max(count.implicitWidth + 10, 26); height: 26
                radius: 13
                color: Theme.red
                visible: false

                Label { id: count; objectName: "NotNumber"; anchors.centerIn: parent; size: Theme.small; bold: true }
            }
        }

        MenuEntry { objectName: "InvitePlayersBtn"; icon: "users" }
        MenuEntry { objectName: "NotificationsBtn"; icon: "bell" }
        MenuEntry { objectName: "Notifications2Btn"; icon: "bell"; color: Theme.gold; visible: false }
        MenuEntry { objectName: "SoundsBtn"; icon: "sound" }
        MenuEntry { objectName: "Sounds2Btn"; icon: "mute"; color: Theme.muted; visible: false }
        MenuEntry { objectName: "AppNotificationsBtn"; icon: "phone" }
        MenuEntry { objectName: "AppNotifications2Btn"; icon: "phone"; color: Theme.muted; visible: false }
        MenuEntry { objectName: "RateUsBtn"; icon: "star" }
    }
    HeaderDropDown {
        objectName: "Profile"
        x: 1294
        boxName: "PlayerMenuBox"
        trigger: Avatar { objectName: "containerMC"; y: 7; width: 50 }

        MenuEntry { objectName: "PendingWagersBtn"; icon: "ticket" }
        MenuEntry { objectName: "AccountHistoryBtn"; icon: "clock" }
        MenuEntry { objectName: "DailyFiguresBtn"; icon: "chart" }
        MenuEntry { objectName: "LogoutBtn"; icon: "logout" }
    }
}
