#pragma once

#include "shell/sections/Sections.h"
#include "sports/lines/rules/Selections.h"
#include "sports/lines/rules/ZiruLineBet.h"

namespace sports {

class LeagueList;
class SoccerList;
class SportChoice;
class ZiruSportsContainer;
struct BetSetting;

/// The sports and tournament section: it leads from the kind of bet, through sports and leagues, to a bet
/// screen. The friend bet's game picker and the player's view of a room are subclasses, nested in their own
/// sections.
class Sports : public SportsSection {
public:
    explicit Sports(SectionMode mode = MODE_SPORTS);

    /// Until the leagues have loaded, the last of these waits.
    void takeMeToLeague(const QString& league) override;
    void takeMeToSportLeague(const QString& sport, const QString& league) override;
    void takeMeToHS(const QString& sport) override;
    void takeMeToHorses(const QString& origin, const QString& page) override;
    void takeMeToTournament(const QString& name) override;

    void GotoPreviousScreen() override;
    /// Starts afresh on the first screen, after a wager.
    void LeaveWager();
    /// Null while no bet screen is open.
    ZiruSportsContainer* betController() const;

protected:
    /// Nested in `parent`. Backing out of it leaves the user's mode and the header as they are.
    Sports(ZiruContainer& parent, Clip& holder, SectionMode mode);

    void init() override;
    /// Makes BaseMC, whose art must hold an AllSports, and runs InitScreens().
    virtual void create();
    /// Runs again after every wager, as do the two that it leads to.
    void InitScreens() override;
    virtual void ReadyScreens();
    virtual void InitBetSelection();
    /// Sees every new bet screen.
    virtual void setBetController(ZiruSportsContainer& screen);
    /// Above the bet-kind menu.
    virtual QString menuTitle() const;

    void doSelectBet(BetKind kind, bool props = false);
    /// True while the leagues are still loading. The entry then runs once they have.
    bool waitsUntilReady(std::function<void()> entry);
    /// The owner for whatever InitScreens() and what it leads to wire up. Each run replaces it.
    QObject* wiring() const { return m_wiring; }

    Clip* BaseMC = nullptr;

private:
    void InitChoiceScreens();
    void beginLinkedWager();

    void SubmitSportSelection(const QStringList& entries);
    void openLeagueList(const QStringList& entries, bool teaser);
    void openSinglePage(const QString& sportId, const QString& wantedLeague = {});
    void SelectTRNLeague(const LeagueSelection& league);
    void doHighSchools(bool highSchool);
    void loadTeaserList();
    void showTeaserList();
    void onHighAmateurTeasers(bool highSchool);

    void openLeagues(const QList<LeagueSelection>& leagues, const QList<SportSelection>& schoolSports = {});
    void openSchoolSport(const QString& sportId);
    BetSetting prepareBetContainer(const QList<LeagueSelection>& leagues, const QJsonObject& extraFields);
    void emptyHolders();

    const SectionMode m_mode;
    const bool m_nested = false;
    bool m_ready = false;
    std::function<void()> m_onReady;

    QObject* m_wiring = nullptr;
    SportChoice* m_sportChoice = nullptr;
    LeagueList* m_leagueList = nullptr;
    SoccerList* m_soccerList = nullptr;
    QPointer<ZiruSportsContainer> m_betController;
    QPointer<HorsesSection> m_horses;

    BetKind m_betType = BetKind::Straight;
    bool m_useProps = false;
    bool m_typeHS = true;
    QString m_schoolSport = SPORT_FOOTBALL;
    std::optional<LeagueSelection> m_trnLeagueSelection;
    /// The leagues that were ticked when International was last tapped.
    QList<LeagueSelection> m_preselectedSinglePageLeagues;
    std::vector<TeaserType> m_teaserTypes;
    TeaserType m_teaserData;
    Handle m_teaserRequest;
};

} // namespace sports
