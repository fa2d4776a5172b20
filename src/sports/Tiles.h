#pragma once

#include "Utils/CheckBoxGroup.h"

class RowList;

namespace sports {

/// The picture of art/emblems that stands for a sport or a school group.
QString emblemOf(const QString& sportId);
/// Each league of the "other" sport has a picture of its own, where we have drawn one.
QString emblemOf(const QString& sportId, const QString& leagueLabel);
QString soundOf(const QString& sportId);
/// "High School" or "Amateur Leagues", in the user's language and in capitals.
QString schoolTitle(bool highSchool);
/// The user is in no room, or in one that permits school games.
bool schoolsPermitted();

/// A check box that a tap anywhere on its tile toggles.
class TileCheck : public QObject {
public:
    TileCheck(Clip& tile, const QString& name, CheckBoxGroup::Style style, const QString& sound,
              QObject* owner, const std::function<void(bool ticked)>& onToggle);

    bool ticked() const { return m_group->checkBoxIsClicked(); }
    void setTicked(bool ticked);

private:
    Clip& m_tile;
    CheckBoxGroup* m_group;
};

/// Lays `count` tiles out in two columns. `addTile` puts one into a line and gives it `column`.
void fillTwoColumns(RowList& list, Owner owner, qsizetype count,
                    const std::function<void(Clip& line, int lineIndex, int column)>& addTile);

/// The two Submit buttons of a page, which start disabled.
void wireSubmit(const Clip& page, const QObject* owner, const std::function<void()>& handler);
void setSubmitEnabled(const Clip& page, bool enabled);

} // namespace sports
