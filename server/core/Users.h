#pragma once

#include "server/core/Context.h"

namespace server {

struct User {
    Id id = 0;
    QString name;
    QString email;    ///< In lower case. Empty unless the user signs in with it.
    QString socialId; ///< Empty unless the user signs in through the social network.
    /// Played by the server, so that one person has somebody to play with. Nobody can sign in as one.
    bool house = false;
};

/// Reads a row of `users`.
User toUser(const Row& row);

/// Refuses if there is no such user.
User getUser(Context& context, Id id);
std::optional<User> findUserByEmail(Context& context, const QString& email);
std::vector<User> houseUsers(Context& context);

/// Stores a new user, with the starting chips and the house users as friends, and returns the id.
Id createUser(Context& context, const User& user);

void befriend(Context& context, Id one, Id other);
bool areFriends(Context& context, Id one, Id other);
/// In the order of their names.
std::vector<User> friendsOf(Context& context, Id user);

} // namespace server
