#pragma once

#include "platform/Clip.h"
#include "sports/lines/rules/Pricing.h"
#include "sports/lines/rules/Selections.h"

// The screens of the section on which one tap decides, so that they have no state of their own.

namespace sports {

void fillBetKindTexts(const Clip& menu);

/// In the user's language and in capitals.
QString schoolSportLabel(const QString& sportId);
void InitHighSchoolSports(const Clip& page, const QObject* owner,
                          const std::function<void(const QString& sportId)>& onChosen);

/// Null when the art has no button for that tournament.
Clip* tournamentButton(const Clip& page, const QString& name);
void InitTRNLeagues(const Clip& page, const Json& tournaments, const QObject* owner,
                    const std::function<void(const LeagueSelection&)>& onChosen);

void showTeaserButtons(const Clip& page, const std::vector<TeaserType>& types, const QObject* owner,
                       const std::function<void(const TeaserType&)>& onChosen);

} // namespace sports
