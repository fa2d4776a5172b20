#pragma once

#include "betafriend/Screen.h"
#include "betafriend/rules/FriendBet.h"

class RowList;

namespace betafriend {

/// A list of bets from the server.
class Schedule : public Screen {
public:
    /// Empties the list and loads it.
    void open();

protected:
    /// `holder` is the section's empty screen, and the art has its name.
    Schedule(Clip& holder, QObject* section, const RemoteAction& action, const QString& rowArt,
             Wording title);

    virtual QString loadingText() const;
    virtual void fillRow(Clip& row, const FriendBet& bet) = 0;

    /// The rows stay until the reply.
    void load();
    RowList& rows() const;
    /// Adds the box that asks before a bet is decided or backed.
    void addQuestionBox(const char* noKey, std::function<void()> onYes);
    void ask(const QString& question);

private:
    const RemoteAction m_action;
    const QString m_rowArt;
    Handle m_request;
};

/// The bets that the user plays in.
class PlayerSchedule : public Schedule {
public:
    PlayerSchedule(Clip& holder, QObject* section);

private:
    void fillRow(Clip& row, const FriendBet& bet) override;
};

/// The bets that the user referees.
class RefSchedule : public Schedule {
public:
    RefSchedule(Clip& holder, QObject* section);

private:
    void fillRow(Clip& row, const FriendBet& bet) override;
    void onWinnerSelected(const FriendBet& bet, Side side);
    void JudgeBet();
    void setPending(bool pending);

    Params m_decision;
    bool m_pending = false;
};

} // namespace betafriend
