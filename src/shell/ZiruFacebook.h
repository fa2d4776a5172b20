#pragma once

#include "services/remote/RemoteService.h"

class Clip;

struct Friend {
    QString id;
    QString name;
    QString photo;

    static std::vector<Friend> listFrom(const Json& friends);
};

/// People's pictures, and the user's friends as the server knows them. Each section makes its own.
class ZiruFacebook : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Adds a placeholder of that size to `holder` and loads the picture into it.
    static Clip& getUserAvatar(Clip& holder, const QString& url, qreal x = 0, qreal y = 0, qreal w = 20,
                               qreal h = 20);
    /// Loads the picture into an Avatar that the art already has.
    static void loadAvatar(Clip& avatar, const QString& url);

    /// Each load replaces the list, and the load before it if that is still under way.
    void getFriends(bool mostRecent = false);
    void getMutualFriendsOfList(const QStringList& ids);
    const std::vector<Friend>& getFriendsArray() const { return m_friends; }

signals:
    /// The list has been replaced.
    void complete();
    /// The list is as it was, and the user has been told.
    void failed();

private:
    void load(const RemoteAction& action, const Params& params, const QString& loadingText);

    std::vector<Friend> m_friends;
    Handle m_request;
};
