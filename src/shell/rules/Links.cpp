/*
 * Cuts links down to paths purely by splitting text, so an odd link gives a short or empty result
 * and not an error.
 */
#include "shell/rules/Links.h"

#include <QRegularExpression>

QString parseURL(const QString& link, const QString& canvasHost)
{
    const QStringList pieces = link.section('?', 0, 0).split("//");
    if (pieces[0] != "http:" && pieces[0] != "https:")
        return pieces.value(1);
    const QStringList segments = pieces.value(1).split('/');
    return segments.mid(segments[0] == canvasHost ? 2 : 1).join('/');
}

QStringList segmentsOf(const QString& path)
{
    return path.section('?', 0, 0).split('/');
}

QString loggablePath(const QString& path)
{
    // Wherever the word stands: a mangled link still holds a code that works.
    static const QRegularExpression code("(activate|setpass).*",
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    // "activate/123?x=1" becomes "activate": the capture keeps the word itself. simplified() turns
    // line breaks into spaces, so one path stays on one log line.
    return path.section('?', 0, 0).replace(code, "\\1").simplified().left(200);
}
