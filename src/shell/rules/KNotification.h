#pragma once

#include "Utils/Json.h"

/// Something that the server has to tell the user.
struct KNotification {
    static constexpr QLatin1String PITBOSS{"Pitboss"};
    static constexpr QLatin1String BET_A_FRIEND{"BetAFriend"};
    static constexpr QLatin1String SPORTS{"Sports"};
    static constexpr QLatin1String FANTASY{"Fantasy"};
    static constexpr QLatin1String HORSES{"Horses"};

    /// Each category counts its codes from 1.
    enum Code : qint64 {
        PITBOSS_INVITE = 1,
        PITBOSS_ACCEPTED,
        PITBOSS_DECLINED,
        PITBOSS_DELETED,
        PITBOSS_FIGURES,
        PITBOSS_PLAYER_SUSPENDED,
        PITBOSS_WAGER_DELETED,
        PITBOSS_ADMIN_NO_TOKENS,
        PITBOSS_ADMIN_LOW_TOKENS,

        BET_A_FRIEND_BET_REQUEST = 1,
        BET_A_FRIEND_REF_REQUEST,
        BET_A_FRIEND_BET_DECLINED,
        BET_A_FRIEND_REF_DECLINED,
        BET_A_FRIEND_DECLINED,
        BET_A_FRIEND_BET_ACCEPTED,
        BET_A_FRIEND_REF_ACCEPTED,
        BET_A_FRIEND_ACTIVE,
        BET_A_FRIEND_SCORE,
        BET_A_FRIEND_WIN,
        BET_A_FRIEND_LOSE,
        BET_A_FRIEND_BET_COUNTER,
        BET_A_FRIEND_TEAM_REQUEST,
        BET_A_FRIEND_TEAM_ACCEPTED,
        BET_A_FRIEND_TEAM_DECLINED,
        BET_A_FRIEND_CANCELLED,

        SPORTS_WAGER_WIN = 1,
        SPORTS_WAGER_LOSE,
        SPORTS_WAGER_PUSHED,
        SPORTS_PARLAY_WIN,
        SPORTS_PARLAY_LOSE,
        SPORTS_PARLAY_PUSHED,
        SPORTS_TEASER_WIN,
        SPORTS_TEASER_LOSE,
        SPORTS_TEASER_PUSHED,
        SPORTS_REVERSE_WIN,
        SPORTS_REVERSE_LOSE,
        SPORTS_REVERSE_PUSHED,
        SPORTS_FUTURES_WIN,
        SPORTS_FUTURES_LOSE,
        SPORTS_FUTURES_PUSHED,

        FANTASY_CONTEST_OVER = 1,
        FANTASY_CONTEST_CANCELLED,

        HORSES_WAGER_WIN = 1,
        HORSES_WAGER_LOSE,
        HORSES_WAGER_PUSHED,
    };

    qint64 id = 0;
    /// The category.
    QString betType;
    qint64 betCode = 0;
    /// The wager, bet, contest, invitation or room that it is about.
    QString eventId;
    bool read = false;
    /// Empty when the server sent it on its own.
    QString senderId;
    QString senderName;
    QString senderPhoto;
    QString message;

    static KNotification fromJson(const Json& entry);

    // The row shows one of the two pairs, or else Cancel and perhaps OK.
    bool buttonsAcceptDecline() const;
    bool buttonsYesNo() const;
    bool buttonsOK() const;
    bool buttonShare() const { return betType == SPORTS || betType == HORSES; }

    bool is(QLatin1String category, std::initializer_list<Code> codes) const;
    bool isBetween(QLatin1String category, Code first, Code last) const;
};
