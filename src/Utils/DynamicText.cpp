/*
 * Sets a field's text, then tests whether an embedded font has glyphs for all of it and switches
 * the field between embedded and other fonts when the answer changes.
 */
#include "Utils/DynamicText.h"

#include "Utils/Log.h"
#include "platform/TextField.h"

namespace Utils {

void setDynamicText(TextField* field, const QString& text, const QString& family, const QString& style)
{
    if (field)
        setDynamicText(*field, text, family, style);
    else
        debugError("Missing TextField for", text);
}

void setDynamicText(TextField& field, const QString& text, const QString& family, const QString& style)
{
    field.setText(text);
    decideEmbedFont(field, family, style);
}

void decideEmbedFont(TextField& field, QString family, QString style)
{
    if (field.text().isEmpty())
        return;
    // A style passed without a family is replaced as well, since both are then read from the
    // field.
    if (family.isEmpty()) {
        family = field.family();
        style = field.bold() ? "bold" : field.italic() ? "italic" : "regular";
    }
    // Line breaks are taken out so that a font without glyphs for them is not rejected.
    const bool embed = getBestFont(family, style).hasGlyphs(field.text().remove('\n').remove('\r'));
    if (embed != field.embedFonts()) {
        field.setEmbedFonts(embed);
        field.setFormat(family, style.contains("bold"), style.contains("italic", Qt::CaseInsensitive));
    }
}

const EmbeddedFont& getBestFont(const QString& family, const QString& style)
{
    for (const EmbeddedFont& font : getAllFonts()) {
        // The family may be just part of the font's name, but a given style must match exactly.
        // The first hit wins, so list order matters.
        if (font.name.contains(family) && (style.isEmpty() || font.style == style))
            return font;
    }
    return getAllFonts().first();
}

const QList<EmbeddedFont>& getAllFonts()
{
    return embeddedFonts();
}

} // namespace Utils
