#include "Bets/SchoolScreens.h"

#include "platform/TextField.h"
#include "shell/Phrases.h"

namespace sports {

HSStraightWager::HSStraightWager(const BetSetting& setting, bool highSchool)
    : SchoolScreen(highSchool, setting, "Bets/HSStraightWagerScreens")
{
}

bool HSStraightWager::buyBetsAvailable(const QString& sportId) const
{
    return sportId == SPORT_FOOTBALL || sportId == SPORT_BASKETBALL_BOYS || sportId == SPORT_BASKETBALL_GIFLS;
}

HSTeasers::HSTeasers(const BetSetting& setting, const TeaserType& type, bool highSchool)
    : SchoolScreen(highSchool, setting, type, "Bets/HSTeaserWagerScreen")
{
}

HSParlay::HSParlay(const BetSetting& setting, bool highSchool)
    : SchoolScreen(highSchool, setting, QList<SportSelection>(),
                   setting.parent ? "Bets/HSParlayWagerScreens" : "Bets/HSParlayWager1Screen")
{
}

void HSParlay::init()
{
    SchoolScreen::init();
    if (!embedded())
        return;
    initializeI18N(this, [this] {
        const QString leagues = typeHS ? t("app-sports-high-school-leagues", "High School Leagues")
                                       : t("app-sports-amateur-leagues", "Amateur Leagues");
        text("LeagueNameText")
            .setText(getSportNameFromID(handler().GetLeaguesList().first().SportID) + ' ' + leagues);
    });
    on(&board(), &LinesBoard::heightChanged, this, [this](qreal height) { updateScroller(height); });
    updateScroller(0);
}

// The league that was submitted last stays in force, whatever the selects have been changed to since.
bool HSParlay::mayRequestLines() const
{
    return Parlay::mayRequestLines(); // NOLINT(bugprone-parent-virtual-call)
}

// A block shows all of its games and scrolls with the list around it.
void HSParlay::updateScroller(qreal contentHeight)
{
    child("BetData").setHeight(contentHeight);
    clip().parentItem()->setHeight(clip().height());
}

} // namespace sports
