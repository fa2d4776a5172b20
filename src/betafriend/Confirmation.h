#pragma once

#include "betafriend/Screen.h"
#include "betafriend/rules/BetDraft.h"

namespace betafriend {

/// Shows a bet of either kind before it is sent, and sends it.
class Confirmation : public Screen {
public:
    Confirmation(Clip& holder, QObject* section);

    void InitializeConfirmation(const BetDraft& draft);

private:
    void fillTexts();
    void setButtonsLive(bool live);
    void createBet();
    void doCreateBet(const QString& wagerId = {});

    BetDraft m_draft;
};

} // namespace betafriend
