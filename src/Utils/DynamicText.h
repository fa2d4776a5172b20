#pragma once

#include "platform/Fonts.h"

class TextField;

namespace Utils {

/// Sets the text and applies decideEmbedFont(). A missing field is only logged.
void setDynamicText(TextField* field, const QString& text, const QString& family = {},
                    const QString& style = {});
void setDynamicText(TextField& field, const QString& text, const QString& family = {},
                    const QString& style = {});

/// A field keeps its embedded font only while that font can draw its whole text, so that a name in another
/// script is drawn in one face rather than two.
void decideEmbedFont(TextField& field, QString family = {}, QString style = {});

/// The first embedded font of that family and style, or else the first of all.
const EmbeddedFont& getBestFont(const QString& family, const QString& style = {});
const QList<EmbeddedFont>& getAllFonts();

} // namespace Utils
