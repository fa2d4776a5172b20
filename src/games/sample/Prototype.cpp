/*
 * Shows the balance it is told of, asks for 15 more at a tap, and notes these steps in a log field
 * on the stage.
 */
#include "games/sample/Prototype.h"

#include "platform/Numbers.h"
#include "platform/TextField.h"

namespace sample {

Prototype::Prototype(Clip& root)
    : GameObject(root, "sample/Prototype")
{
    child("add15ToBalanceBtn").onClick(this, [this] {
        log("UPDATE Event fired to add 15 to balance");
        sendUpdate(15);
    });
    emit dispatched({"READY"});
    log("Game launched: READY Event dispatched");
}

void Prototype::onInfoEvent(double money)
{
    log("INFO Event catched, balance updated");
    text("balanceTf").setText('$' + numberText(money));
}

void Prototype::log(const QString& line)
{
    // The field's own text is the log, so a line is added by reading it all back and setting it
    // again.
    TextField& field = text("logTf");
    field.setText(field.text() + '\n' + line);
}

} // namespace sample
