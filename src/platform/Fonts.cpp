/*
 * Registers the bundled faces with Qt once, and tells whether a face can draw a text. Answers are
 * remembered by file and character, so a face is opened again only for characters that it has not
 * been asked about.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QRawFont>

bool EmbeddedFont::hasGlyphs(const QString& text) const
{
    // Opening a face is slow, and nearly every text is printable ASCII, which all of ours have.
    static QHash<std::pair<QString, char32_t>, bool> answers;
    // Opened by the first character without a remembered answer, then shared by the rest of this
    // call.
    std::optional<QRawFont> face;
    for (const char32_t character : text.toUcs4()) {
        if (character >= ' ' && character <= '~')
            continue;
        const std::pair key(file, character);
        if (!answers.contains(key)) {
            if (!face)
                face.emplace(file, 16);
            answers.insert(key, face->supportsCharacter(character));
        }
        if (!answers.value(key))
            return false;
    }
    // An empty text, or one of printable ASCII alone, gets here without a lookup.
    return true;
}

const QList<EmbeddedFont>& embeddedFonts()
{
    static const QList<EmbeddedFont> fonts = [] {
        const QString folder = ":/art/platform/fonts/";
        const QList<EmbeddedFont> list{
            {"Kavomark Text", "regular", folder + "Text-Regular.otf"},
            {"Kavomark Text", "bold", folder + "Text-Bold.otf"},
            {"Kavomark Text", "italic", folder + "Text-Italic.otf"},
            {"Kavomark Text", "boldItalic", folder + "Text-BoldItalic.otf"},
            {"Kavomark Display", "bold", folder + "Display-Bold.otf"},
        };
        for (const EmbeddedFont& font : list)
            QFontDatabase::addApplicationFont(font.file);
        return list;
    }();
    return fonts;
}
