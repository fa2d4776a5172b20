/*
 * Holds the fixed rules of the sports: their names, their scoring formats and the periods that can
 * be wagered on. School sports have no format of their own; formatOf() goes through familyOf() to
 * reach the shared one, and findPeriod() searches that format's periods. The tables are static, so
 * the references and pointers returned stay valid.
 */
#include "server/world/Sport.h"

namespace server {

QString sportName(Sport sport)
{
    static constexpr std::array names{
        "Football", "Basketball", "Boys Basketball", "Girls Basketball", "Baseball", "Softball",
        "Hockey",   "Soccer",     "Boys Soccer",     "Girls Soccer",     "Other"};
    // The enum starts at 1 and the list at 0: Softball, 6, is at index 5. A value outside the enum
    // makes at() throw.
    return names.at(size_t(sport) - 1);
}

Sport familyOf(Sport sport)
{
    switch (sport) {
    case Sport::BoysBasketball:
    case Sport::GirlsBasketball: return Sport::Basketball;
    case Sport::Softball: return Sport::Baseball;
    case Sport::BoysSoccer:
    case Sport::GirlsSoccer: return Sport::Soccer;
    default: return sport;
    }
}

const Format& formatOf(Sport sport)
{
    // Segments count from 0 and `end` is left out, so "2H", 2 to 4, covers the third and fourth
    // quarters. The game itself must come first, because Game::wholeGame() takes the front.
    static const std::vector<Period> quarters{{"G", "Game", 0, 4},         {"1H", "1st Half", 0, 2},
                                              {"2H", "2nd Half", 2, 4},    {"1Q", "1st Quarter", 0, 1},
                                              {"2Q", "2nd Quarter", 1, 2}, {"3Q", "3rd Quarter", 2, 3},
                                              {"4Q", "4th Quarter", 3, 4}};
    static const std::vector<Period> innings{{"G", "Game", 0, 9}, {"5i", "1st 5 Innings", 0, 5}};
    static const std::vector<Period> thirds{{"G", "Game", 0, 3},
                                            {"1P", "1st Period", 0, 1},
                                            {"2P", "2nd Period", 1, 2},
                                            {"3P", "3rd Period", 2, 3}};
    static const std::vector<Period> halves{
        {"G", "Game", 0, 2}, {"1H", "1st Half", 0, 1}, {"2H", "2nd Half", 1, 2}};

    // Keyed by family, in the order of Format's fields. An average soccer side has 2 * 10 chances
    // and takes 0.068 of them, which makes 1.36 goals a game before the league's pace.
    static const std::map<Sport, Format> formats{
        {Sport::Football, {4, 3, 0.34, {7, 7, 3}, 3, 0.24, quarters}},
        {Sport::Basketball, {4, 24, 0.5, {2, 2, 2, 2, 3}, 2, 0.06, quarters}},
        {Sport::Baseball, {9, 2, 0.17, {1, 1, 1, 1, 2, 3}, 1, 0.18, innings}},
        {Sport::Hockey, {3, 10, 0.1, {1}, 1, 0.2, thirds}},
        {Sport::Soccer, {2, 10, 0.068, {1}, 0, 0.32, halves}},
        {Sport::Other, {1, 20, 0.4, {1}, 1, 0.2, {{"G", "Game", 0, 1}}}},
    };
    return formats.at(familyOf(sport));
}

const Period* findPeriod(Sport sport, const QString& code)
{
    const std::vector<Period>& periods = formatOf(sport).periods;
    const auto found =
        std::ranges::find_if(periods, [&](const Period& period) { return code == period.code; });
    return found == periods.end() ? nullptr : &*found;
}

} // namespace server
