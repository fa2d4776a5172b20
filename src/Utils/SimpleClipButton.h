#pragma once

#include "platform/Clip.h"

/// A button whose looks are labelled frames of its clip: a plain button, a check box or a member of a radio
/// group. It sends nothing of its own; a user's click listener already sees the new `selected`.
///
/// The art may label "_off", "_on", "_push", "_disabled", "_hover" and "_unhover" (hovered while selected),
/// and pairs of mirrored transitions such as "_off_to_hover" with its end marker "_goto_hover_off".
class SimpleClipButton : public Clip {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool autoSelect MEMBER autoSelect)
    Q_PROPERTY(bool autoDeselect MEMBER autoDeselect)

public:
    using Group = QList<QPointer<SimpleClipButton>>;

    explicit SimpleClipButton(QQuickItem* parent = nullptr);

    /// Makes the buttons one radio group.
    static void formGroup(const Group& buttons);
    const Group& group() const { return m_group; }

    using Clip::text;
    QString text() const { return m_text; }
    /// Shown in the child "txtText", when there is one.
    virtual void setText(const QString& text);
    bool selected() const { return m_selected; }
    /// True deselects the rest of the group.
    void setSelected(bool selected);
    /// The current look or running transition.
    const QString& look() const { return m_state; }

    /// A free tag for the owner.
    QString code;
    /// A click changes `selected`. On by itself when the art has distinct on and off frames.
    bool autoSelect = false;
    /// A click on the selected member of a group deselects it.
    bool autoDeselect = false;

signals:
    void textChanged();
    void selectedChanged();

protected:
    void componentComplete() override;

private:
    struct Transitions;

    int frameFor(const QString& label) const;
    void showDefault();
    void showResting(const Transitions& side);
    void showHover();
    void stopAt(const QString& label);
    void play(const QString& transition, int frame);
    void reverseInto(const QString& transition, const QString& endMarker);
    void onFrame();
    void onOwnClick();

    QString m_text;
    QString m_state = "_off";
    Group m_group;
    bool m_selected = false;
};
