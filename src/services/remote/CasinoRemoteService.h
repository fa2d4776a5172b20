#pragma once

#include "services/remote/RemoteAction.h"

/// The server's actions. Nothing else in the app spells a path; docs/protocol.md gives their fields.
namespace CasinoRemoteService {

inline constexpr bool CONFIDENTIAL = true;
/// An acting request whose reply is read for nothing but a refusal.
inline constexpr const char* ANY_OBJECT = "";

// Sign-in, account, friends and notifications
inline constexpr RemoteAction AUTH_TOKEN{"/api/v1/auth/gettoken", "post", {}, CONFIDENTIAL};
inline constexpr RemoteAction AUTH_FACEBOOK{"/api/v1/auth/facebook", "post", {}, CONFIDENTIAL};
inline constexpr RemoteAction AUTH_LOGIN{"/api/v1/auth/login", "post", {}, CONFIDENTIAL};
inline constexpr RemoteAction AUTH_CREATE{"/api/v1/auth/create", "post", {}, CONFIDENTIAL};
inline constexpr RemoteAction AUTH_ACTIVATE{"/api/v1/auth/activate", "post", {}, CONFIDENTIAL};
inline constexpr RemoteAction AUTH_LOGOUT{"/api/v1/auth/logout", "post", {}, CONFIDENTIAL};
inline constexpr RemoteAction TEST{"/api/v1/auth/test", "get", {}, CONFIDENTIAL};
inline constexpr RemoteAction USER_FIXPASS{"/api/v1/users/fixpassword", "post", {}, CONFIDENTIAL};
inline constexpr RemoteAction CHANGE{"/api/v1/users/change", "post", {}, CONFIDENTIAL};
inline constexpr RemoteAction INFO{"/api/v1/users/details", "post"};
inline constexpr RemoteAction USER_INVITE{"/api/v1/users/invite", "post"};
inline constexpr RemoteAction FRIENDS_INVITED{"/api/v1/users/invited", "post"};
inline constexpr RemoteAction FRIENDS_INVITABLE{"/api/v1/users/invitable", "get"};
inline constexpr RemoteAction FRIENDS{"/api/v1/users/friends", "get"};
inline constexpr RemoteAction FRIENDS_MUTUAL{"/api/v1/users/mutual", "get"};
inline constexpr RemoteAction NOTIFICATIONS_MY{"/api/v1/users/notifications", "get"};
inline constexpr RemoteAction NOTIFICATIONS_READ{"/api/v1/users/read_notifications", "post"};
inline constexpr RemoteAction NOTIFICATIONS_DELETE{"/api/v1/users/delete_notification", "post"};

// Leaderboard, push messages and store
inline constexpr RemoteAction LEADERBOARD{"/api/v1/top/{section}", "get", {"section", "full"}};
inline constexpr RemoteAction SUBSCRIBE{"/api/v1/casino/subscribe", "post", {}, CONFIDENTIAL};
inline constexpr RemoteAction UNSUBSCRIBE{"/api/v1/casino/unsubscribe", "post", {}, CONFIDENTIAL};
inline constexpr RemoteAction CHIPS_STORE{"/api/v1/payments", "get"};
/// The store learns only whether the receipt was taken; the balance comes with the user details.
inline constexpr RemoteAction VALIDATE_PAYMENT{.url = "/api/v1/payments/validate",
                                               .method = "post",
                                               .confidential = CONFIDENTIAL,
                                               .accepted = ANY_OBJECT};

// Lines
inline constexpr RemoteAction PROVIDER2_PRO{"/api/v1/provider2/pro", "get"};
inline constexpr RemoteAction PROVIDER2_TEASERS{"/api/v1/provider2/teasers", "get"};
inline constexpr RemoteAction PROVIDER2_LEAGUES{"/api/v1/provider2/leagues", "get"};
inline constexpr RemoteAction PROVIDER2_STATES{"/api/v1/provider2/states", "get"};
inline constexpr RemoteAction PROVIDER2_TEAMS{"/api/v1/provider2/teams", "get"};
inline constexpr RemoteAction PROVIDER2_GAMES{"/api/v1/provider2/games", "get"};
/// The line entry only learns whether its overrides were refused.
inline constexpr RemoteAction PROVIDER2_PITBOSS_FIX{
    .url = "/api/v1/provider2/pitboss", .method = "post", .accepted = ANY_OBJECT};

// Wagers and casino balance changes
/// The wager's id, which names it to a friend bet made on it and to a share.
inline constexpr RemoteAction WAGER_CREATE_STRAIGHT{
    .url = "/api/v1/wager/create_straight_wager", .method = "post", .accepted = "wager.id"};
/// The new ticket's id, which every leg carries.
inline constexpr RemoteAction WAGER_START_PARLAY{
    .url = "/api/v1/wager/start_parlay", .method = "post", .accepted = "id"};
/// The ticket's id, as for a straight wager.
inline constexpr RemoteAction WAGER_CREATE_PARLAY{
    .url = "/api/v1/wager/create_parlay", .method = "post", .accepted = "wager.id"};
/// Nothing is read: the game opens.
inline constexpr RemoteAction CASINO_BENTER{
    .url = "/api/v1/wager/benter", .method = "post", .accepted = ANY_OBJECT};
/// Nothing is read outside a room; a room's casino also asks for the player's chips, which it
/// takes as the room purse.
inline constexpr RemoteAction CASINO_BCHANGE{
    .url = "/api/v1/wager/bchange", .method = "post", .accepted = ANY_OBJECT};
inline constexpr RemoteAction PITBOSS_WAGERS{"/api/v1/wager/pitboss_list", "get"};
/// Nothing is read: the list of open wagers is loaded again.
inline constexpr RemoteAction PITBOSS_DELETE_WAGER{
    .url = "/api/v1/wager/pitboss_delete", .method = "post", .accepted = ANY_OBJECT};

// Account panels
inline constexpr RemoteAction PANELS_PENDING{"/api/v1/panels/pending", "get"};
inline constexpr RemoteAction PANELS_DAILY_FIGURES{"/api/v1/panels/daily_figures", "get"};
inline constexpr RemoteAction PANELS_HISTORY{"/api/v1/panels/history", "get"};

// Horse racing
inline constexpr RemoteAction HORSES_TRACKS{"/api/v1/horses/tracks", "get"};
inline constexpr RemoteAction HORSES_SCHEDULE{"/api/v1/horses/schedule", "get"};
inline constexpr RemoteAction HORSES_RESULTS{"/api/v1/horses/results", "get"};
/// Nothing is read: the ticket charges the risk that it sent.
inline constexpr RemoteAction HORSES_CREATE_WAGER{
    .url = "/api/v1/horses/create_wager", .method = "post", .accepted = ANY_OBJECT};

// Rar e Rivevi
inline constexpr RemoteAction BET_GET{"/api/v1/bet/get", "get"};
/// The chips that the bet took from the creator's side, and the title that the confirmation names.
inline constexpr RemoteAction BET_CREATE{
    .url = "/api/v1/bet/create", .method = "post", .accepted = "bet.risk1# bet.title"};
/// Nothing is read: the purse follows the stake with the next user details.
inline constexpr RemoteAction BET_ACCEPT{
    .url = "/api/v1/bet/accept", .method = "post", .accepted = ANY_OBJECT};
/// Nothing is read.
inline constexpr RemoteAction BET_DECLINE{
    .url = "/api/v1/bet/decline", .method = "post", .accepted = ANY_OBJECT};
inline constexpr RemoteAction BET_SCHEDULE{"/api/v1/bet/schedule", "get"};
inline constexpr RemoteAction BET_REF_SCHEDULE{"/api/v1/bet/refschedule", "get"};
inline constexpr RemoteAction BET_ON_FRIEND_LIST{"/api/v1/bet/onafriendlist", "get"};
/// The chips that the side bet took, and the title that the confirmation names.
inline constexpr RemoteAction BET_ON_FRIEND_CREATE{
    .url = "/api/v1/bet/createon", .method = "post", .accepted = "bet.risk# bet.title"};
/// Nothing is read: the referee's schedule is loaded again.
inline constexpr RemoteAction BET_WINNER{
    .url = "/api/v1/bet/winner", .method = "post", .accepted = ANY_OBJECT};

// Pitboss rooms
/// `pitboss.next` is read when there, and a room created without a package has none.
inline constexpr RemoteAction PITBOSS_CREATE{
    .url = "/api/v1/pitboss/create", .method = "post", .accepted = ANY_OBJECT};
inline constexpr RemoteAction PITBOSS_LIST{"/api/v1/pitboss/list", "get"};
/// The player's record in the room: his chips there, his rights, his limits and the time to the week's
/// end.
inline constexpr RemoteAction PITBOSS_ENTER{
    .url = "/api/v1/pitboss/enter", .method = "post", .accepted = "player{}"};
/// Nothing is read: the room's casino opens.
inline constexpr RemoteAction PITBOSS_CASINO{
    .url = "/api/v1/pitboss/casino", .method = "post", .accepted = ANY_OBJECT};
inline constexpr RemoteAction PITBOSS_PLAYERS{"/api/v1/pitboss/players", "get"};
/// Nothing is read.
inline constexpr RemoteAction PITBOSS_INVITE{
    .url = "/api/v1/pitboss/invite", .method = "post", .accepted = ANY_OBJECT};
/// Nothing is read.
inline constexpr RemoteAction PITBOSS_ACCEPT{
    .url = "/api/v1/pitboss/accept", .method = "post", .accepted = ANY_OBJECT};
/// Nothing is read.
inline constexpr RemoteAction PITBOSS_DECLINE{
    .url = "/api/v1/pitboss/decline", .method = "post", .accepted = ANY_OBJECT};
/// Nothing is read: the player has already left the list.
inline constexpr RemoteAction PITBOSS_DELETE{
    .url = "/api/v1/pitboss/delete", .method = "post", .accepted = ANY_OBJECT};
/// Nothing is read.
inline constexpr RemoteAction PITBOSS_MULTI_SAVE{
    .url = "/api/v1/pitboss/multisave", .method = "post", .accepted = ANY_OBJECT};
inline constexpr RemoteAction PITBOSS_DAILY_FIGURES{"/api/v1/pitboss/daily_figures", "get"};
inline constexpr RemoteAction PITBOSS_ACTION_FIGURES{"/api/v1/pitboss/action_figures", "get"};
inline constexpr RemoteAction PITBOSS_HANDLE_DATA{"/api/v1/pitboss/handle", "get"};
inline constexpr RemoteAction PITBOSS_AGENT_DATA{"/api/v1/pitboss/agent", "get"};
inline constexpr RemoteAction PANELS_AGENT_GAME{"/api/v1/pitboss/game", "get"};
inline constexpr RemoteAction PITBOSS_INVENTORY{"/api/v1/pitboss/inventory", "get"};

// Fantasy contests
inline constexpr RemoteAction FANTASY_LOBBY{"/api/v1/fantasy/lobby", "get"};
inline constexpr RemoteAction FANTASY_MY_LIST{"/api/v1/fantasy/my", "get"};
inline constexpr RemoteAction FANTASY_HISTORY{"/api/v1/fantasy/history", "get"};
inline constexpr RemoteAction FANTASY_GAMES{"/api/v1/fantasy/games", "get"};
inline constexpr RemoteAction FANTASY_PLAYERS{"/api/v1/fantasy/players", "get"};
/// The new contest's id, under which its creator enters it.
inline constexpr RemoteAction FANTASY_CREATE{
    .url = "/api/v1/fantasy/create", .method = "post", .accepted = "contest.id"};
/// What the entry cost, which leaves the tournament purse.
inline constexpr RemoteAction FANTASY_ENTER{
    .url = "/api/v1/fantasy/enter", .method = "post", .accepted = "fee#"};
/// Nothing is read: a change costs nothing.
inline constexpr RemoteAction FANTASY_CHANGE{
    .url = "/api/v1/fantasy/update", .method = "post", .accepted = ANY_OBJECT};
inline constexpr RemoteAction FANTASY_ENTRY_DETAILS{"/api/v1/fantasy/entry", "get"};

} // namespace CasinoRemoteService
