/*
 * Tests the rules of bets between friends on plain values, without app or server: how odds step
 * and turn into risk and win, which of the chosen friends are sent, and how a line is divided
 * between the sides.
 */
#include "betafriend/rules/BetDraft.h"

namespace betafriend {
namespace {

TEST(Odds, StepsAlongTheLadderAndOverItsGap)
{
    EXPECT_EQ(BZZ_ODDS_LIST.size(), 182u);
    // No odds lie between -100 and 100, so a step jumps from one to the other. From 0 the
    // direction picks the side, and at 1000 and -1000 a further step changes nothing.
    for (const auto& [from, direction, to] : std::vector<std::array<int, 3>>{{0, 1, 100},
                                                                             {0, -1, -100},
                                                                             {-100, 1, 100},
                                                                             {100, -1, -100},
                                                                             {150, 1, 160},
                                                                             {1000, 1, 1000},
                                                                             {-1000, -1, -1000}})
        EXPECT_EQ(stepOdds(from, direction), to) << from;
}

TEST(Odds, EvenTermsRiskOneChipMore)
{
    // Below zero the amount is what is won, so 100 at -110 risks 110; above zero it is what is
    // risked, so 100 at 150 wins 150. An amount of 0 makes both equal and so also costs one chip.
    // The last row goes past 32 bits.
    for (const auto& [odds, amount, risk, toWin] :
         std::vector<std::array<double, 4>>{{-110, 100, 110, 100},
                                            {150, 100, 100, 150},
                                            {100, 500, 501, 500},
                                            {-100, 500, 501, 500},
                                            {200, 0, 1, 0},
                                            {-1000, 999'999'999, 9'999'999'990, 999'999'999}})
        EXPECT_EQ(termsFor(odds, amount), (Terms{risk, toWin})) << odds;
}

TEST(Draft, FriendsWhoAreNoMembersAreShownButNeverSent)
{
    // The ids differ in length, 14 digits against 15, and that alone sets the guest apart here.
    const Friend member{"12345678901234", "Member", {}}, guest{"123456789012345", "Guest", {}};
    // Opponents need at least one member among them, while a guest alone will do as referee.
    EXPECT_FALSE(OPPONENT_LIMITS.allow({guest}));
    EXPECT_TRUE(OPPONENT_LIMITS.allow({guest, member}));
    EXPECT_TRUE(REFEREE_LIMITS.allow({guest}));

    const BetDraft draft{{guest}, {guest, member}, {member, guest}, {}};
    EXPECT_EQ(draft.form()["team_ids"].toString(), "");
    EXPECT_EQ(draft.form()["friend_ids"].toString(), member.id);
    EXPECT_EQ(draft.form()["ref_ids"].toString(), member.id);
    // The side is named after the first friend chosen, even a guest, but its list holds only
    // members.
    EXPECT_EQ(draft.preview({}).sides[Opponent].name, "Guest");
    EXPECT_EQ(draft.preview({}).sides[Opponent].names, QStringList{"Member"});
}

TEST(Record, SharesAGameLineBetweenTheSides)
{
    // HOME gives the team the part before " vs "; DRAW gives it the part after. Without that
    // separator the team keeps the whole text, whatever the side, and the opponent's line is
    // empty.
    for (const auto& [description, side, team, opponent] :
         std::vector<std::array<QString, 4>>{{"A -3 vs B +3", "HOME", "A -3", "B +3"},
                                             {"A -3 vs B +3", "DRAW", "B +3", "A -3"},
                                             {"A wins", "AWAY", "A wins", ""}}) {
        const FriendBet bet = FriendBet::fromJson(QJsonObject{{"description", description}, {"wside", side}});
        EXPECT_EQ(bet.sides[Team].line, team);
        EXPECT_EQ(bet.sides[Opponent].line, opponent);
    }
}

} // namespace
} // namespace betafriend
