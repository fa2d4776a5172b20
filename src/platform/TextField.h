#pragma once

#include "platform/Clip.h"

/// A text of the art; Label draws it. The text is plain unless it came through setHtml().
class TextField : public Clip {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool html READ html NOTIFY htmlChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString family MEMBER m_family NOTIFY familyChanged)
    Q_PROPERTY(bool bold MEMBER m_bold NOTIFY boldChanged)
    Q_PROPERTY(bool italic MEMBER m_italic NOTIFY italicChanged)
    /// False draws the text in the device's font.
    Q_PROPERTY(bool embedFonts READ embedFonts NOTIFY embedFontsChanged)

public:
    using Clip::Clip;
    using Clip::text;

    QString text() const { return m_text; }
    virtual void setText(const QString& text);
    /// Only formatting tags take effect (b, i, u, br, p, and font with its colour): no images, no links.
    /// Escape what the app puts between its own tags with QString::toHtmlEscaped().
    void setHtml(const QString& markup);
    bool html() const { return m_html; }

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    QString family() const { return m_family; }
    bool bold() const { return m_bold; }
    bool italic() const { return m_italic; }
    bool embedFonts() const { return m_embedFonts; }
    void setEmbedFonts(bool embed);
    void setFormat(const QString& family, bool bold, bool italic);

signals:
    void textChanged();
    void colorChanged();
    void htmlChanged();
    void familyChanged();
    void boldChanged();
    void italicChanged();
    void embedFontsChanged();

private:
    void show(const QString& text, bool html);

    QString m_text;
    QString m_family;
    QColor m_color;
    bool m_html = false;
    bool m_bold = false;
    bool m_italic = false;
    bool m_embedFonts = true;
};
