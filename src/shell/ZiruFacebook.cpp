/*
 * Fetches lists of friends from the server and loads profile pictures into clips. Both list
 * requests end in load, which keeps one request handle and one list for the two of them, so a
 * caller waits for complete and then reads getFriendsArray.
 */
#include "shell/ZiruFacebook.h"

#include "Utils/Log.h"
#include "platform/Picture.h"
#include "shell/Call.h"
#include "shell/Phrases.h"

std::vector<Friend> Friend::listFrom(const Json& friends)
{
    std::vector<Friend> list;
    for (const Json& entry : friends.list())
        list.push_back({entry["id"].text(), entry["name"].text(), entry["photo"].text()});
    return list;
}

Clip& ZiruFacebook::getUserAvatar(Clip& holder, const QString& url, qreal x, qreal y, qreal w, qreal h)
{
    Clip& avatar = holder.add("shell/IconPlaceHolder2", {{"x", x}, {"y", y}, {"width", w}, {"height", h}});
    loadAvatar(avatar, url);
    return avatar;
}

void ZiruFacebook::loadAvatar(Clip& avatar, const QString& url)
{
    // A picture that fails to load is just logged; the caller is not told.
    avatar.child<Picture>("Photo").load(url, [](Picture::Failure failure) {
        Utils::debugError(failure == Picture::Failure::Protected ? "Protected Image" : "Broken Image");
    });
}

void ZiruFacebook::getFriends(bool mostRecent)
{
    load(CasinoRemoteService::FRIENDS, {{"mostrecent", mostRecent ? "1" : ""}, {"invitables", ""}},
         t("app-message-loading-friends", "Loading Friends…"));
}

void ZiruFacebook::getMutualFriendsOfList(const QStringList& ids)
{
    // The ids "7" and "9" go out as the single parameter "7,9".
    load(CasinoRemoteService::FRIENDS_MUTUAL, {{"id", ids.join(',')}, {"active", 1}},
         t("app-message-loading-mutual-friends", "Loading Mutual Friends…"));
}

void ZiruFacebook::load(const RemoteAction& action, const Params& params, const QString& loadingText)
{
    Call(this, action, params)
        .loading(loadingText)
        .latest(m_request)
        .onFailure([this] { emit failed(); })
        .send([this](const Reply& reply) {
            // The list must be replaced before complete is emitted, because listeners read it from
            // there.
            m_friends = Friend::listFrom(reply["friends"]);
            emit complete();
        });
}
