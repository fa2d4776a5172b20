/*
 * Puts translated phrases into the fields of a clip's children, and shows or hides children by
 * name.
 */
#include "shell/Wording.h"

#include "Utils/DynamicText.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"

void applyWording(const Clip& parent, const Wordings& wordings)
{
    for (const Wording& wording : wordings) {
        Clip& child = parent.child(wording.child);
        // A child that is itself a text field takes the phrase directly; for any other child the
        // phrase goes into the field txtText inside it.
        auto* field = dynamic_cast<TextField*>(&child);
        const QString phrase = wording.letterCase == Wording::Upper ? tU(wording.key, wording.fallback)
                                                                    : t(wording.key, wording.fallback);
        Utils::setDynamicText(field ? *field : child.text("txtText"), QString(wording.pattern).arg(phrase));
    }
}

void showText(const Clip& parent, const QString& field, const QString& text)
{
    Utils::setDynamicText(parent.text(field), text);
}

void showChildren(const Clip& parent, std::initializer_list<const char*> names, bool visible)
{
    for (const char* name : names)
        parent.child(name).setVisible(visible);
}
