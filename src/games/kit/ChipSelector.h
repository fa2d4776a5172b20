#pragma once

#include "games/kit/rules/TableSettings.h"
#include "platform/Picture.h"

namespace kit {

class SoundsProxy;

/// A card table's sliding strip of chips, and the chosen chip that floats under the pointer.
class ChipSelector : public QObject {
public:
    ChipSelector(Clip& table, TableSettings& settings, const SoundsProxy& sounds);

    /// The floating chip is on the table only while bets are placed.
    void setPlacing(bool placing);
    /// It shows while the pointer is over this clip.
    void floatOver(Clip& area);

private:
    Clip& chip(int value) const;
    void select(int value);
    void slideStrip(int by);
    void resetCoinToPlace();

    Clip& m_table;
    TableSettings& m_settings;
    const SoundsProxy& m_sounds;
    Picture& m_coinToPlace;
    int m_chipSelectorPosIndex = 0;
};

} // namespace kit
