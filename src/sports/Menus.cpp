/*
 * Fills and wires menu screens: the kinds of wager, the school sports, the tournaments and the
 * teaser types. Tiles are found by names built from the data, or added as rows for the teasers,
 * and a tap passes the value bound to its tile to the caller's callback. The handlers hold copies
 * of that value and of the callback, so the lists passed in need not outlive the call, while the
 * pages are captured by reference and must.
 */
#include "sports/Menus.h"

#include "Bets/BetPages.h"
#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "Utils/RowList.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"
#include "sports/Tiles.h"

namespace sports {

void fillBetKindTexts(const Clip& menu)
{
    // The named button must hold both text fields, one for the label and one for the description.
    const auto fill = [&menu](const char* name, const QString& label, const QString& description) {
        Utils::setDynamicText(menu.child(name).text("txtText"), label);
        Utils::setDynamicText(menu.child(name).text("txtDescriptionText"), description);
    };
    // The three phrases are joined by line breaks, so each stands on its own line of the
    // description.
    fill("StraightWagerBtn", titleOf(BetKind::Straight),
         tU("app-sports-straight-spreads", "Spreads") + '\n' +
             tU("app-sports-straight-money", "Money Lines") + '\n' +
             tU("app-sports-straight-over", "Over/Unders"));
    fill("ParlayBtn", titleOf(BetKind::Parlay),
         tU("app-sports-parlay-description",
            "MULTI-TEAM WAGERS WITH MUCH LARGER PAYOUTS THAN STRAIGHT WAGERS"));
    fill("TeaserBtn", titleOf(BetKind::Teaser),
         tU("app-sports-teaser-description",
            "MULTI-TEAM WAGER THAT ALLOWS EXTRA PPOINTS TO IMPROVE YOUR ODDS TO WIN"));
    fill("ReversesBtn", tU("app-sports-reverses", "Reverses"),
         tU("app-sports-reverses-description",
            "TWO OR MORE \"IF WAGERS\" WHERE YOUR SECTION IS COVERED BOTH WAYS"));
    fill("FuturesBtn", tU("app-sports-futures", "Futures") + " / \n" + tU("app-sports-props", "Props"),
         tU("app-sports-futures-description", "MULTIPLE TEAM WAGERS WITH THE BEST ODD IN THE BUSINESS"));
    fill("HorsesBtn", tU("app-horses-label", "Horses"), {});
}

// The phrase key is made from the sport's own name, which also serves as the fallback: a sport
// named "Boys Basketball" would look up "app-sports-boys-basketball".
QString schoolSportLabel(const QString& sportId)
{
    const QString name = getSportNameFromID(sportId);
    return tU("app-sports-" + name.toLower().replace(' ', '-'), name);
}

void InitHighSchoolSports(const Clip& page, const QObject* owner,
                          const std::function<void(const QString&)>& onChosen)
{
    for (const QString& id : KNOWN_SPORTS) {
        // The button's name in the art is rebuilt from the sport's name: "Boys Basketball" would
        // give "HSBoysBBallBtn". Renaming a sport therefore also breaks the link to its tile.
        const QString name = "HS" + getSportNameFromID(id).remove(' ').replace("Basketball", "BBall") + "Btn";
        Clip& tile = onButton(
            page.child(name), owner, [onChosen, id] { onChosen(id); }, soundOf(id));
        initializeI18N(owner,
                       [&tile, id] { Utils::setDynamicText(tile.text("txtText"), schoolSportLabel(id)); });
    }
}

Clip* tournamentButton(const Clip& page, const QString& name)
{
    // A dot would make the name a path.
    return name.contains('.') ? nullptr : page.find("League" + name + "Btn");
}

void InitTRNLeagues(const Clip& page, const Json& tournaments, const QObject* owner,
                    const std::function<void(const LeagueSelection&)>& onChosen)
{
    // Everything is switched off first, so that a button whose tournament is not in the list, or
    // is not active, stays off.
    for (Clip* tile : page.clips()) {
        if (tile->objectName().endsWith("Btn"))
            disableButton(*tile);
    }
    for (const Json& tournament : tournaments.list()) {
        const QString name = tournament["name"].text();
        Clip* tile = tournamentButton(page, name);
        if (!tile)
            continue;
        Utils::setDynamicText(tile->text("txtText"), tournament["nameI18N"].text().toUpper());
        // The text holds two ids with a comma between them: "12,34" gives "12" and "34". With
        // value(), a missing second id becomes an empty string instead of an access past the end.
        const QStringList ids = tournament["selection"].text().split(',');
        const auto league = LeagueSelection::detailed(ids.value(0), ids.value(1), name);
        // An inactive tournament has had its text filled in above, but gets no handler.
        if (tournament["active"].truthy())
            onButton(*tile, owner, [onChosen, league] { onChosen(league); });
    }
    initializeI18N(owner, [&page] { txtU(page.text("txtTitle"), "app-main-tournaments", "Tournaments"); });
}

void showTeaserButtons(const Clip& page, const std::vector<TeaserType>& types, const QObject* owner,
                       const std::function<void(const TeaserType&)>& onChosen)
{
    txtU(page.text("TitleText"), "app-sports-teaser", "Teaser");
    // The types are copied into the lambda, since the caller's list may be gone by the time a row
    // is built.
    const auto addTile = [types, owner, onChosen](Clip& line, int index, int column) {
        // The first half fills the left column.
        const TeaserType& type = types[column * ((types.size() + 1) / 2) + index];
        Clip& tile =
            line.add("sports/TeaserSelectionBtn", {{"column", column}, {"emblem", emblemOf(type.sport)}});
        Utils::setDynamicText(tile.text("LabelText"), type.label.toUpper());
        Utils::setDynamicText(tile.text("DescriptionText"), type.description);
        // Every type that is not football gets the basketball sound.
        onButton(
            tile, owner, [onChosen, type] { onChosen(type); },
            soundOf(type.sport == SPORT_FOOTBALL ? SPORT_FOOTBALL : SPORT_BASKETBALL));
    };
    fillTwoColumns(page.child<RowList>("Types"), owner, qsizetype(types.size()), addTile);
}

} // namespace sports
