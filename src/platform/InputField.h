#pragma once

#include "platform/TextField.h"

#include <QRegularExpression>

/// A text that the user can edit; Field draws it. A tap gives it the focus, a press elsewhere takes it
/// away.
class InputField : public TextField {
    Q_OBJECT
    /// The TextInput or TextEdit of the art.
    Q_PROPERTY(QQuickItem* editor READ editor WRITE setEditor)
    Q_PROPERTY(bool focused READ focused NOTIFY focusedChanged)
    /// The characters that can be typed, as the inside of a character class: "0-9". Empty allows all.
    Q_PROPERTY(QString restrict MEMBER m_restrict)
    /// 0 for no limit.
    Q_PROPERTY(int maxChars MEMBER m_maxChars)

public:
    explicit InputField(QQuickItem* parent = nullptr);

    /// Sends no edited().
    void setText(const QString& text) override;

    bool focused() const { return m_focused; }
    void setFocused(bool focused);
    int caret() const;
    void setCaret(int position);
    void selectAll();

    /// Edits as the user would: at the caret, in place of the selection.
    void type(const QString& characters);
    void eraseBackwards();

signals:
    /// The user changed the text.
    void edited();
    /// The user pressed Enter.
    void submitted();
    void focusIn();
    void focusOut();
    void focusedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onEditorChanged();

private:
    QQuickItem* editor() const { return m_editor; }
    void setEditor(QQuickItem* editor);
    void onPress(const PointerEvent& event);
    int positionAt(QPointF stagePoint) const;
    void replace(int from, int to, QString characters);

    QQuickItem* m_editor = nullptr;
    QString m_restrict;
    int m_maxChars = 0;
    bool m_focused = false;
    Handle m_selecting;
};
