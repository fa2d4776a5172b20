#pragma once

#include "platform/View.h"
#include "shell/sections/Sections.h"

namespace fantasy {

class CreateScreen;
class DetailsScreen;
class HistoryScreen;
class InviteScreen;
class LineUpScreen;
class LobbyScreen;
class MyContests;
class Screen;
struct FantasyContest;
struct FantasyTeam;

/// The section of daily contests, which are paid in tournament chips. It holds the start screen and leads
/// from one screen to the next; each of the others is a class that is made when it is first shown.
class FantasySports : public FantasySection {
public:
    FantasySports();

    void takeMeIntoResults() override;
    void GotoPreviousScreen() override;

protected:
    void init() override;
    void InitScreens() override;
    void onClose() override;

private:
    void initStartScreen();
    /// The factory of the class that brings the screen of that name to life.
    template <typename T>
    std::function<T*()> maker(const QString& name);
    void wire(CreateScreen& screen);
    void wire(InviteScreen& screen);
    void wire(LineUpScreen& screen);
    void wire(DetailsScreen& screen);
    void wire(HistoryScreen&) {}
    void wire(LobbyScreen& screen);
    void wire(MyContests& screen);

    void showLineUpScreen(const FantasyContest& contest, std::shared_ptr<FantasyTeam> team);

    /// Those that have been made, by name.
    QHash<QString, Screen*> m_made;
    Lazy<CreateScreen> m_create;
    Lazy<InviteScreen> m_invite;
    Lazy<LineUpScreen> m_lineUp;
    Lazy<DetailsScreen> m_details;
    Lazy<HistoryScreen> m_history;
    Lazy<LobbyScreen> m_lobby;
    Lazy<MyContests> m_myContests;
};

} // namespace fantasy
