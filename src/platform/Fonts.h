#pragma once

#include <QList>
#include <QString>

/// A face that ships inside the app.
struct EmbeddedFont {
    QString name;
    /// "regular", "bold", "italic" or "boldItalic".
    QString style;
    QString file;

    bool hasGlyphs(const QString& text) const;
};

/// Installs the embedded fonts on first use.
const QList<EmbeddedFont>& embeddedFonts();
