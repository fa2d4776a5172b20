/*
 * Lets the player choose a chip and previews it under the pointer. The choice lives in the shared
 * TableSettings, where CardTable reads it for each bet, and the strip's opacities and the floating
 * picture follow it. The floating chip tracks every move over the table, but a roll-over of an
 * area given to floatOver() is what fades it in.
 */
#include "games/kit/ChipSelector.h"

#include "games/kit/Motion.h"
#include "games/kit/SoundsProxy.h"

namespace kit {

namespace {

constexpr double UNSELECTED = 0.25;
constexpr double HOVERED = 0.6;
constexpr int STRIP_PITCH = 146;
constexpr int LAST_STRIP_POSITION = 3;

} // namespace

ChipSelector::ChipSelector(Clip& table, TableSettings& settings, const SoundsProxy& sounds)
    : QObject(&table)
    , m_table(table)
    , m_settings(settings)
    , m_sounds(sounds)
    , m_coinToPlace(table.addNew<Picture>("coinToPlace"))
{
    for (const int value : TableSettings::COIN_VALUES) {
        chip(value).setOpacity(value == settings.selectedCoinValue ? 1 : UNSELECTED);
        chip(value).onClick(this, [this, value] { select(value); });
        // The chosen chip ignores hovering, so that leaving it does not dim it.
        onHover(chip(value), this, [this, value](bool over) {
            if (value != m_settings.selectedCoinValue)
                fade(chip(value), over ? HOVERED : UNSELECTED, 250ms);
        });
    }
    table.child("leftArrow").onClick(this, [this] { slideStrip(-1); });
    table.child("rightArrow").onClick(this, [this] { slideStrip(1); });

    table.listen(Pointer::Move, this, [this](const PointerEvent& event) {
        // Converts from stage to table coordinates and centres the chip on the pointer.
        m_coinToPlace.setPosition(m_table.fromStage(event.position) - m_coinToPlace.boundingRect().center());
    });
    floatOver(table.child("coinPlaceArea"));
}

void ChipSelector::setPlacing(bool placing)
{
    m_coinToPlace.setVisible(placing);
    resetCoinToPlace();
}

void ChipSelector::floatOver(Clip& area)
{
    onHover(area, this, [this](bool over) { fade(m_coinToPlace, over, 200ms); });
}

Clip& ChipSelector::chip(int value) const
{
    return m_table.child("chipSelector.cnt.chipSelector" + QString::number(value));
}

void ChipSelector::select(int value)
{
    // Choosing the same chip again changes nothing and makes no sound.
    if (std::exchange(m_settings.selectedCoinValue, value) == value)
        return;
    m_sounds.playClickSound();
    for (const int other : TableSettings::COIN_VALUES)
        fade(chip(other), other == value ? 1 : UNSELECTED, 250ms);
    resetCoinToPlace();
}

void ChipSelector::slideStrip(int by)
{
    // The target comes from the index rather than the current x, so quick clicks during a slide
    // still land on a whole step: index 3 gives -438.
    m_chipSelectorPosIndex = std::clamp(m_chipSelectorPosIndex + by, 0, LAST_STRIP_POSITION);
    Tween::to(m_table.child("chipSelector.cnt"), 300ms, {{"x", -1.0 * STRIP_PITCH * m_chipSelectorPosIndex}});
}

void ChipSelector::resetCoinToPlace()
{
    m_coinToPlace.setSource("kit/chips/Side" + QString::number(m_settings.selectedCoinValue));
    // Transparent until the next roll-over, even when the chip has just been made visible.
    m_coinToPlace.setOpacity(0);
}

} // namespace kit
