/*
 * Supplies what sport and league tiles share: the picture and sound for a sport id, a tick box
 * that covers its whole tile, a two-column layout and a pair of Submit buttons. Picture and sound
 * come from one table, so a sport's look is set in a single place. Submit buttons are wired first
 * and switched afterwards, because wiring leaves them disabled.
 */
#include "sports/Tiles.h"

#include "Utils/Buttons.h"
#include "Utils/RowList.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"
#include "sports/lines/rules/Selections.h"

namespace sports {
namespace {

// Wiring and enabling both walk this list, so the two buttons can't get out of step.
const QStringList SUBMIT_BUTTONS{"SubmitBtn", "SubmitBtn2"};

struct Look {
    QString emblem = "Trophy";
    QString sound = "Other";
};

Look lookOf(const QString& sportId)
{
    static const Look basketball{"Basketball", "Basketball"};
    static const Look soccer{"Soccer", "Soccer"};
    static const QHash<QString, Look> looks{{SPORT_FOOTBALL, {"Football", "Fooball"}},
                                            {SPORT_BASKETBALL, basketball},
                                            {SPORT_BASKETBALL_BOYS, basketball},
                                            {SPORT_BASKETBALL_GIFLS, basketball},
                                            {SPORT_BASEBALL, {"Baseball", "Baseball"}},
                                            {SPORT_SOFTBALL, {"Softball", "Baseball"}},
                                            {SPORT_HOCKEY, {"Hockey", "Hockey"}},
                                            {SPORT_SOCCER, soccer},
                                            {SPORT_SOCCER_BOYS, soccer},
                                            {SPORT_SOCCER_GIRLS, soccer},
                                            {SPORT_HS_SPORTS, {"HighSchool", "High"}},
                                            {SPORT_AM_SPORTS, {"Amateur", "Amateur"}}};
    // An id that the table lacks yields a default Look, so an unknown sport gets "Trophy" and
    // "Other" rather than an empty name.
    return looks.value(sportId);
}

} // namespace

QString emblemOf(const QString& sportId)
{
    return lookOf(sportId).emblem;
}

QString emblemOf(const QString& sportId, const QString& leagueLabel)
{
    static const QStringList drawn{"AutoRacing", "Golf", "UFC", "Boxing", "Tennis"};
    // Picture names have neither spaces nor dots, so "Auto Racing" is looked up as "AutoRacing".
    // The label is copied first because remove() edits in place.
    const QString name = QString(leagueLabel).remove(' ').remove('.');
    return sportId == SPORT_OTHER && drawn.contains(name) ? name : emblemOf(sportId);
}

QString soundOf(const QString& sportId)
{
    return "sports/" + lookOf(sportId).sound + "Sound";
}

QString schoolTitle(bool highSchool)
{
    return highSchool ? tU("app-sports-high-school", "High School")
                      : tU("app-sports-amateur-leagues", "Amateur Leagues");
}

bool schoolsPermitted()
{
    const std::optional<PitbossCasinoInfo>& room = getMain().getUser().casino;
    return !room || room->canPlayHighSchools;
}

TileCheck::TileCheck(Clip& tile, const QString& name, CheckBoxGroup::Style style, const QString& sound,
                     QObject* owner, const std::function<void(bool)>& onToggle)
    : QObject(owner)
    , m_tile(tile)
    , m_group(new CheckBoxGroup(name, true, style, {&tile.child("GameCheck")}))
{
    m_group->setParent(this);
    // This doesn't call onToggle, which hears of taps only. The same goes for any later
    // setTicked() from code.
    setTicked(false);
    const auto toggle = [this, onToggle] {
        // The state flips first, so onToggle is given the new one.
        setTicked(!ticked());
        onToggle(ticked());
    };
    onButton(tile, this, toggle, sound);
}

void TileCheck::setTicked(bool ticked)
{
    if (ticked)
        m_group->setCheckToTrue(0);
    else
        m_group->setCheckToFalse(0);
    m_tile.gotoAndStop(ticked ? 2 : 1);
}

void fillTwoColumns(RowList& list, Owner owner, qsizetype count,
                    const std::function<void(Clip&, int, int)>& addTile)
{
    list.setGrid(std::move(owner), count, 2, "sports/TileLine", addTile);
    list.goTop();
}

void wireSubmit(const Clip& page, const QObject* owner, const std::function<void()>& handler)
{
    for (const QString& name : SUBMIT_BUTTONS) {
        Clip& button = onButton(page.child(name), owner, handler);
        // `button` is a reference, so the capture refers to the clip itself and not to a loop
        // variable. The callback may therefore run after the loop, as long as the clip exists.
        initializeI18N(owner, [&button] { txtU(button.text("txtText"), "app-button-submit", "Submit"); });
    }
    setSubmitEnabled(page, false);
}

void setSubmitEnabled(const Clip& page, bool enabled)
{
    for (const QString& name : SUBMIT_BUTTONS)
        setButtonEnabled(page.child(name), enabled);
}

} // namespace sports
