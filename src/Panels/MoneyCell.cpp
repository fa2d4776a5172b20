/*
 * Dresses a clip as an amount, with a frame for its sign and text shrunk to its width, and can
 * make it a glowing button.
 */
#include "Panels/MoneyCell.h"

#include "Panels/rules/Reports.h"
#include "platform/TextField.h"

namespace panels {
namespace {

constexpr int LARGEST_SIZE = 30;
constexpr int SMALLEST_SIZE = 8;

} // namespace

void showMoney(Clip& cell, double value)
{
    cell.gotoAndStop(value > 0 ? "won" : value < 0 ? "lost" : "level");
    TextField& amount = cell.text("txtText");
    amount.setText(figureText(value));
    int size = LARGEST_SIZE;
    amount.setProperty("size", size);
    // Goes down from 30 one step at a time and stops at 8 even if the text is still too wide.
    while (size > SMALLEST_SIZE && amount.implicitWidth() > amount.width())
        amount.setProperty("size", --size);
}

void onMoneyCell(Clip& cell, const QObject* owner, const std::function<void()>& handler)
{
    cell.setHandCursor(true);
    on(&cell, &Clip::hoveredChanged, owner, [&cell] { cell.setGlow(cell.hovered() ? Qt::black : QColor()); });
    cell.onClick(owner, handler);
}

} // namespace panels
