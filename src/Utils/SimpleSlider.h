#pragma once

#include "platform/Clip.h"

/// Scrolls a content clip inside a window: by its thumb, its arrows, the wheel, or dragging the content.
/// The content's y is minus the scroll offset. Hiding the slider hides only the bar. For rows, use RowList.
///
/// The art has the thumb "mcSliderElement", which is proportional unless there is a track "mcSliderBG", and
/// with a track it may have the arrows "mcSliderUp" and "mcSliderDown".
class SimpleSlider : public Clip {
    Q_OBJECT
    /// The content is taller than the window.
    Q_PROPERTY(bool scrolls READ scrolls NOTIFY change)

public:
    using Clip::Clip;

    /// Wraps the content, where it stands, in a window of that size. `step` is one arrow tap or wheel notch.
    void attachTo(Clip& content, qreal width, qreal height, qreal step);
    void setWindowSize(QSizeF size);
    void setSliderHeight(qreal length);
    /// To be called after every change of the content.
    void updateHeight(qreal contentHeight);
    void goTop(qreal offset = 0);
    /// Undoes attachTo().
    void detach();

    qreal offset() const;
    bool scrolls() const { return m_contentHeight > m_window.height(); }

signals:
    /// After every move of the content, also one made by the code.
    void change();

protected:
    void componentComplete() override;

private:
    qreal scrollRange() const { return std::max<qreal>(m_contentHeight - m_window.height(), 0); }
    qreal thumbTravel() const;
    void showBar(bool shown);
    void stepBy(qreal steps);
    void beginContentDrag(QPointF start);
    void beginThumbDrag(QPointF start);
    void follow(QPointF start, std::function<void(qreal)> onMove, std::function<void()> onEnd = {});

    Clip* m_thumb = nullptr;
    Clip* m_track = nullptr;
    Clip* m_up = nullptr;
    Clip* m_down = nullptr;
    QPointer<Clip> m_content;
    QPointer<Clip> m_wrapper;
    QSizeF m_window;
    qreal m_stepSize = 28;
    qreal m_contentHeight = 0;
    qreal m_sliderTop = 0;
    qreal m_sliderHeight = 0;
    Handle m_dragMove;
    Handle m_dragEnd;
};
