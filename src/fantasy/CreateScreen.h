#pragma once

#include "fantasy/LeagueButtons.h"
#include "fantasy/Screen.h"
#include "fantasy/rules/ContestForm.h"

class InputField;
class SimpleCalendarControl;
class SimpleSelect;
class SimpleSlider;

namespace fantasy {

class SchoolPicker;

/// The form for a contest of the user's own.
class CreateScreen : public Screen {
    Q_OBJECT

public:
    CreateScreen(Clip& holder, QObject* section);

    void reset();
    void leave() override;
    /// Has the server create the contest. On a failure the form stays as it is.
    void saveContest(FantasyContest contest, const QStringList& friends = {});

signals:
    /// A private contest is ready but for its guests.
    void friendsNeeded(const fantasy::FantasyContest& contest);
    void created(const fantasy::FantasyContest& contest);

private:
    void setUpOptions();
    void onI18N();
    ContestForm form() const;

    void onSportSelected();
    void onDateSelected();
    void enableCalendar(bool enabled);
    void showGames(const QString& lines);
    void forgetGames();
    void loadGames();
    void onGames(const Json& games);

    void onTypeChanged();
    void updateTotalPrizes();
    void onNextClicked();
    void refuse(FormFault fault);

    InputField& m_name;
    InputField& m_fee;
    SimpleCalendarControl& m_calendar;
    SimpleSlider& m_gamesSlider;
    SimpleSelect& m_size;
    SimpleSelect& m_multiple;
    SimpleSelect& m_prizes;
    SimpleClipButton& m_headToHead;
    SimpleClipButton& m_public;
    LeagueButtons m_leagues;
    SchoolPicker* m_schools;

    std::optional<FirstGame> m_firstGame;
    Handle m_gamesRequest;
};

} // namespace fantasy
