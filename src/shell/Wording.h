#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

class Clip;

/// The phrase that labels a text field or a button.
struct Wording {
    enum Case { AsIs, Upper };

    const char* child;
    const char* key;
    const char* fallback;
    Case letterCase = AsIs;
    /// What stands around the phrase, which is "%1".
    const char* pattern = "%1";
};

using Wordings = std::vector<Wording>;

void applyWording(const Clip& parent, const Wordings& wordings);

/// Shows a text that may be in any script.
void showText(const Clip& parent, const QString& field, const QString& text);

/// Shows or hides several children at once.
void showChildren(const Clip& parent, std::initializer_list<const char*> names, bool visible);
