#pragma once

#include "fantasy/rules/FantasyTeam.h"

#include <QVariantMap>

class Clip;

namespace fantasy {

/// What a filled slot shows beside the name: the salary and a button that empties it, or the points.
enum class SlotMode { Salary, Points };

/// Adds row `index` of a close-set list, in which the grounds alternate.
Clip& addStripedRow(Clip& holder, const QString& art, int index, const QVariantMap& properties = {});
void stripe(Clip& row, int index);

/// Replaces what `holder` shows with one row a slot.
void showLineup(Clip& holder, const FantasyTeam& team, const FantasyTeam::Slots& lineup, SlotMode mode);

/// The lineup with its points, and their sum in the "TotalPointsText" of `parent`.
void showScoredLineup(const Clip& parent, Clip& holder, const FantasyTeam& team, const QString& sport);

} // namespace fantasy
