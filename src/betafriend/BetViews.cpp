/*
 * Writes the parts of a FriendBet into the named children of a screen or row. Nothing is kept
 * between calls: the same parent may be filled again with another bet, so texts are overwritten or
 * blanked and old pictures removed. Child names are built from the side, either as a number or as
 * a Your/Opp prefix, which lets one loop over BOTH_SIDES serve the two halves.
 */
#include "betafriend/BetViews.h"

#include "Utils/Amounts.h"
#include "platform/Clip.h"
#include "shell/Phrases.h"
#include "shell/Wording.h"
#include "shell/ZiruFacebook.h"

namespace betafriend {
namespace {

// For the children named by word: "RiskTxt" becomes "YourRiskTxt" for Team and "OppRiskTxt" for
// the other side.
QString prefixed(Side side, const char* name)
{
    return QString(side == Team ? "Your" : "Opp") + name;
}

} // namespace

QString numbered(const char* pattern, Side side)
{
    return QString(pattern).arg(int(side));
}

void showSubject(const Clip& parent, const FriendBet& bet)
{
    showText(parent, "TitleTxt", bet.title);
    showText(parent, "DescriptionTxt", bet.description);
    for (const Side side : BOTH_SIDES) {
        Clip& holder = parent.child(numbered("Photo%1", side));
        // The avatar is added to the holder, so without this a reused holder would keep the
        // picture of the bet shown before.
        holder.removeChildren();
        ZiruFacebook::getUserAvatar(holder, bet.sides[side].photo, 0, 0, holder.width(), holder.height());
    }
}

void showTeams(const Clip& parent, const FriendBet& bet)
{
    for (const Side side : BOTH_SIDES)
        showText(parent, numbered("Team%1List", side), bet.sides[side].names.join('\n'));
}

void showOdds(const Clip& parent, const FriendBet& bet)
{
    for (const Side side : BOTH_SIDES)
        showText(parent, prefixed(side, "OddsTxt"), bet.sides[side].odds);
}

void showReferee(const Clip& parent, const QString& refName)
{
    // Without a referee the whole text is blanked, so no bare "Ref: " is left behind.
    showText(parent, "RefName",
             refName.isEmpty() ? QString() : t("app-betafriend-ref", "Ref") + ": " + refName);
}

void showOutcome(const Clip& parent, const FriendBet& bet)
{
    showText(parent, "CompleteDateTime", bet.winner ? bet.completeTime : QString());
    for (const Side side : BOTH_SIDES) {
        Clip& mark = parent.child(numbered("Team%1Icon", side));
        mark.setVisible(bet.winner.has_value());
        // An empty winner equals neither side, but then the mark is hidden anyway. Once Team has
        // won, its mark stops at frame 1 and the opponent's at frame 2.
        mark.gotoAndStop(bet.winner == side ? 1 : 2);
    }
}

void labelMatchup(const Clip& parent)
{
    using enum Wording::Case;
    applyWording(parent,
                 {{"YourLabel", "app-betafriend-placeholder-your", "Your", Upper},
                  {"OpponentLabel", "app-betafriend-placeholder-opp", "Opponent(s)", Upper},
                  {"YourOddsLabel", "app-betafriend-placeholder-your-odds", "Your Odds", Upper},
                  {"OpponentOddsLabel", "app-betafriend-placeholder-opp-odds", "Opponent(s) Odds", Upper},
                  {"RiskLabel1", "app-label-risk", "Risk", Upper},
                  {"RiskLabel2", "app-label-risk", "Risk", Upper},
                  {"RewardLabel1", "app-label-reward", "Reward", Upper},
                  {"RewardLabel2", "app-label-reward", "Reward", Upper}});
}

void showFigures(const Clip& parent, const FriendBet& bet)
{
    // A personal bet shows odds and a sports bet shows teams and lines. Both sets of texts are
    // filled below whatever the kind, and these two calls alone decide which is seen.
    showChildren(parent, {"PersonalOdds", "YourOddsTxt", "OppOddsTxt"}, bet.personal);
    showChildren(parent, {"Teams", "YourBetTxt", "OppBetTxt"}, !bet.personal);
    showOdds(parent, bet);
    for (const Side side : BOTH_SIDES) {
        showText(parent, prefixed(side, "BetTxt"), bet.sides[side].line);
        showText(parent, prefixed(side, "RiskTxt"), formatChips(bet.sides[side].terms.risk));
        showText(parent, prefixed(side, "RewardTxt"), formatChips(bet.sides[side].terms.toWin));
    }
}

} // namespace betafriend
