/*
 * Draws a cartoon head as SVG text from a number alone. The tables hold colours, hair shapes and
 * mouths; drawAvatar takes one of each and fills the numbered places of a single template. Ground
 * and hair style follow from the remainder of the seed, the rest from dice keyed by it. No picture
 * is stored, so changing a table or the order of the draws changes the portraits of existing
 * seeds.
 */
#include "server/files/Avatar.h"

#include "server/core/Dice.h"

namespace server {
namespace {

constexpr std::array grounds{"#3f8fd2", "#e0a63b", "#45a884", "#c9637a", "#8673d1", "#dd7f4b", "#3fb0bd"};
constexpr std::array skins{"#f6d3b8", "#eab98f", "#d29b6c", "#b07648", "#8a5a38"};
constexpr std::array hairColours{"#221c1c", "#4a2e1e", "#7a4424", "#b4552a", "#d9b25c", "#cfd3da"};
constexpr std::array shirts{"#1c2a47", "#f2f4f8", "#7c2338", "#1f5c4a", "#33363f"};

// Path data for two layers in one colour: `behind` is painted before shirt, neck and head, `front`
// after them.
struct Hair {
    const char* behind;
    const char* front;
};

constexpr std::array<Hair, 5> hairStyles{{
    {"", "M38 56C32 28 50 20 66 21C86 20 96 34 90 56C88 46 85 41 81 37C68 43 54 43 45 39C41 44 39 50 38 56Z"},
    {"M33 58C31 10 97 10 95 58L97 88C84 95 44 95 31 88Z",
     "M37 60C32 14 96 14 91 60C86 50 76 44 70 34C62 46 46 48 37 60Z"},
    {"M64 10C76 6 86 12 89 21C101 25 104 38 99 47C102 58 96 66 88 68H40C32 66 26 58 29 47C24 38 27 25 39 "
     "21C42 12 52 6 64 10Z",
     "M38 54C34 16 94 16 90 54C86 44 80 38 64 38C48 38 42 44 38 54Z"},
    {"M52 17A12 11 0 1 1 76 17A12 11 0 1 1 52 17Z",
     "M37 58C32 12 96 12 91 58C86 44 74 42 64 34C54 42 42 44 37 58Z"},
    {"", "M38 56C34 42 36 32 42 27L40 18L52 21L57 11L66 18L77 12L79 22L89 22C93 34 93 44 90 56C88 46 86 42 "
         "82 38H47C42 42 40 48 38 56Z"},
}};

constexpr std::array mouths{
    R"(<path d="M54 72Q64 81 74 72" fill="none" stroke="#5c2a22" stroke-width="2.6" stroke-linecap="round"/>)",
    R"(<path d="M53 71H75C73 83 55 83 53 71Z" fill="#fff" stroke="#5c2a22" stroke-width="1.6" stroke-linejoin="round"/>)",
};

constexpr const char* glasses = R"(<g fill="#fff" fill-opacity=".2" stroke="#1b1f2a" stroke-width="2">
<circle cx="53" cy="57" r="8"/><circle cx="75" cy="57" r="8"/><path d="M61 56H67"/></g>)";

// SVG paints in document order, so the sequence of elements is the layering. The place numbers
// must match the order of the arguments in drawAvatar.
constexpr const char* portrait =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 128 128">
<rect width="128" height="128" fill="%1"/><circle cx="64" cy="62" r="54" fill="#fff" fill-opacity=".16"/>
<path d="%5" fill="%3"/>
<path d="M16 128C18 104 38 97 64 97S110 104 112 128Z" fill="%4"/>
<path d="M53 78H75V98C70 109 58 109 53 98Z" fill="%2"/><path d="M53 78H75V90Q64 97 53 90Z" fill-opacity=".14"/>
<g fill="%2"><circle cx="38" cy="60" r="5.5"/><circle cx="90" cy="60" r="5.5"/><ellipse cx="64" cy="58" rx="26" ry="31"/></g>
<path d="%6" fill="%3"/>
<g fill="#221c1c"><circle cx="53" cy="57" r="2.9"/><circle cx="75" cy="57" r="2.9"/></g>
<path d="M48 50Q53 47 58 50M70 50Q75 47 80 50M61 66Q64 68 67 66" fill="none" stroke="#221c1c" stroke-opacity=".55"
 stroke-width="1.8" stroke-linecap="round"/>%7%8</svg>)";

} // namespace

QByteArray drawAvatar(qint64 seed)
{
    // Users with neighbouring ids appear side by side, so these two go round rather than by chance.
    const char* ground = grounds.at(quint64(seed) % grounds.size());
    // Seven grounds and five styles have no common factor, so a pair returns only after 35 seeds.
    // Seed 8 takes ground 1 and style 3, counted from 0.
    const Hair& hair = hairStyles.at(quint64(seed) % hairStyles.size());

    Dice dice("avatar", {seed});
    const char* skin = dice.pick(skins);
    const char* hairColour = dice.pick(hairColours);
    const char* shirt = dice.pick(shirts);
    const char* mouth = dice.pick(mouths);
    // One call fills all the places at once. The glasses are the only draw made among the
    // arguments, so the order in which those are evaluated cannot matter.
    return QString(portrait)
        .arg(ground, skin, hairColour, shirt, hair.behind, hair.front, mouth, dice.chance(0.3) ? glasses : "")
        .toUtf8();
}

} // namespace server
