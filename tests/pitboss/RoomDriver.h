#pragma once

#include "support/app/AppDriver.h"

namespace pitboss {

/// Signs the user of that simulated profile in, in place of whoever is, collecting a new day's bonus where
/// one waits, and gives his id.
QString become(AppDriver& app, int profile);
/// Gives the user 100 Pitboss tokens, behind the app's back.
void grantTokens(AppDriver& app, const QString& userId);
/// "The Den" of the signed-in owner, with the user of profile `player` in it under the first package: limits
/// of 500 and 2,500, arranged behind the app's back. The owner is signed in anew afterwards.
void arrangeRoom(AppDriver& app, int owner, const QString& ownerId, int player, const QString& playerId);

/// Two friends who take turns at one device: the owner of a room, and a player.
class RoomDriver : public testing::Test, public AppDriver {
protected:
    static constexpr int OWNER = 0;
    static constexpr int PLAYER = 1;

    /// The owner is signed in, with 100 tokens and no room. The instructions have been seen and hidden.
    explicit RoomDriver(Options options = {});

    void become(int profile);
    /// Arranges, behind the app's back, "The Den" with the player in it under the first package: limits of
    /// 500 and 2,500. The owner is then signed in anew.
    void arrangeRoom();
    /// Back at the main menu, out of any room, showing the chips.
    void startAtMainMenu();
    /// Both start from the main menu.
    void openOffice(const QString& tile = {});
    void enterRoom();
    /// Opens the notifications and taps the first button of that name.
    void answerNotification(const QString& button);
    void reply(const QString& path, const QByteArray& json) { peer().script(path, Script::raw(json)); }
    QString sent(const QString& path, const QString& field) { return peer().last(path).field(field); }

    QString ownerId;
    QString playerId;
    QString playerName;
};

} // namespace pitboss
