/*
 * Keeps a text and its format, and signals a property when its value changes. setText() and
 * setHtml() meet in show(), the latter after its markup is cut down to a short list of tags.
 */
#include "platform/TextField.h"

namespace {

// Rebuilds the markup from left to right. A tag off the list vanishes but the text inside it
// stays, and a < that opens no complete tag is escaped. Attributes are lost, except that a font
// tag with size and color keeps its color.
QString formattingOnly(const QString& markup)
{
    static const QRegularExpression tag(R"(<(/?)([a-zA-Z]\w*)([^<>]*)>|<)");
    static const QRegularExpression color(R"(\bcolor\s*=\s*["']?(#?\w+))",
                                          QRegularExpression::CaseInsensitiveOption);
    static const QStringList allowed{"b", "i", "u", "br", "p", "font", "strong"};

    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
        result += markup.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        const QString name = match.captured(2).toLower();
        if (name.isEmpty()) {
            result += "&lt;";
        } else if (allowed.contains(name)) {
            const QString value = name == "font" ? color.match(match.captured(3)).captured(1) : QString();
            result +=
                '<' + match.captured(1) + name + (value.isEmpty() ? "" : " color=\"" + value + '"') + '>';
        }
    }
    return result.append(markup.mid(copied)).replace('\n', "<br>");
}

} // namespace

void TextField::setText(const QString& text)
{
    show(text, false);
}

void TextField::setHtml(const QString& markup)
{
    show(formattingOnly(markup), true);
}

void TextField::show(const QString& text, bool html)
{
    if (html != m_html) {
        // The art must never see the old text in the new format, nor the other way round.
        m_text.clear();
        emit textChanged();
        m_html = html;
        emit htmlChanged();
    }
    // After a change of format m_text is empty, so only a non-empty text is signalled again.
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

void TextField::setColor(const QColor& color)
{
    if (std::exchange(m_color, color) != color)
        emit colorChanged();
}

void TextField::setEmbedFonts(bool embed)
{
    if (std::exchange(m_embedFonts, embed) != embed)
        emit embedFontsChanged();
}

// The values change one by one: a listener to familyChanged still reads the old bold and italic.
void TextField::setFormat(const QString& family, bool bold, bool italic)
{
    if (std::exchange(m_family, family) != family)
        emit familyChanged();
    if (std::exchange(m_bold, bold) != bold)
        emit boldChanged();
    if (std::exchange(m_italic, italic) != italic)
        emit italicChanged();
}
