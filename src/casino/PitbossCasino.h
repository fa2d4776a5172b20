#pragma once

#include "casino/Casino.h"

namespace casino {

/// The casino inside a room. It never warns of leaving, and each accepted chip change brings the player's
/// rights, limits and purse there up to date.
class PitbossCasino : public Casino {
public:
    PitbossCasino(ZiruContainer& roomView, Clip& holder, QStringList gameUrls);

    void GotoPreviousScreen() override;

protected:
    void create() override { InitScreens(); }
    /// The room purse as the server has it after the change.
    const char* changeReads() const override { return "player.chips#"; }
    void onUpdated(const Reply& reply, const Report& report) override;

private:
    /// The number of the report whose reply the room's rights come from.
    int m_lastAnswered = 0;
};

} // namespace casino
