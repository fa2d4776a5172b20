#pragma once

#include "betafriend/Screen.h"
#include "betafriend/rules/BetDraft.h"

namespace betafriend {

/// The form of a personal bet.
class BetForm : public Screen {
    Q_OBJECT

public:
    BetForm(Clip& holder, QObject* section);

    void resetOdds();
    /// While the form is shown, keeps Start Bet live exactly when everything is filled in.
    void watchFields();

signals:
    void filledIn(const betafriend::Proposition& proposition);

private:
    void wireOdds(Side side);
    void setOdds(Side side, int odds);
    void fillTexts();
    bool checkStartEligible() const;
    void checkToProceed();
    void onPlaceBetStartBetBtn();

    std::array<int, 2> m_odds{};
    bool m_public = true;
    Handle m_allFieldsTimer;
};

/// Ticks one of the two boxes of a Privacy, and labels both.
void showPrivacy(const Clip& parent, bool isPublic);
void labelPrivacy(const Clip& parent);

} // namespace betafriend
