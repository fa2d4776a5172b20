/*
 * Opens the art as a dialog on construction, closes it when the user goes and keeps its captions
 * in step with the phrases.
 */
#include "shell/ui/UserDialog.h"

#include "Utils/Buttons.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

UserDialog::UserDialog(const QString& art, QObject* owner, const QString& closeButton)
    : View(art, getMain().root(), owner)
{
    if (!closeButton.isEmpty())
        onButton(child(closeButton), this, [this] { close(); });
    on(&getMain(), &ZiruMain::userGone, this, [this] { close(); });
    getMain().showDialog(clip());
}

void UserDialog::showTexts(std::vector<Text> texts)
{
    // The list moves into the closure because the filling can run again after this call has
    // returned.
    initializeI18N(this, [this, texts = std::move(texts)] {
        for (const auto& [name, key, fallback] : texts) {
            // A text field such as "txtTitleText" is filled directly; for "NextBtn", which is no
            // TextField, the text goes to its txtText.
            auto* field = qobject_cast<TextField*>(&child(name));
            txtU(field ? *field : child(name).text("txtText"), key, fallback);
        }
    });
}
