#pragma once

#include "Bets/HSTeamFilters.h"
#include "Bets/Parlay.h"
#include "Bets/StraightWager.h"
#include "Bets/Teasers.h"

namespace sports {

/// A bet screen with the school filter in front of its list. Its handler starts with a sport and no league,
/// so nothing is requested until the filter is submitted.
template <typename Twin>
class SchoolScreen : public Twin {
protected:
    template <typename... Args>
    explicit SchoolScreen(bool highSchool, Args&&... args)
        : Twin(std::forward<Args>(args)...)
        , typeHS(highSchool)
    {
    }

    void init() override
    {
        Twin::init();
        filterz = &this->addSchoolFilter(typeHS);
    }
    bool mayRequestLines() const override
    {
        return Twin::mayRequestLines() && filterz->getDetailedSelected();
    }

    const bool typeHS;
    HSTeamFilters* filterz = nullptr;
};

class HSStraightWager : public SchoolScreen<StraightWager> {
public:
    HSStraightWager(const BetSetting& setting, bool highSchool);

private:
    bool buyBetsAvailable(const QString& sportId) const override;
};

class HSTeasers : public SchoolScreen<Teasers> {
public:
    HSTeasers(const BetSetting& setting, const TeaserType& type, bool highSchool);
};

/// Without a parent it is a block inside a professional parlay, which collects its picks.
class HSParlay : public SchoolScreen<Parlay> {
public:
    HSParlay(const BetSetting& setting, bool highSchool);

private:
    void init() override;
    bool mayRequestLines() const override;
    void updateScroller(qreal contentHeight);
};

} // namespace sports
