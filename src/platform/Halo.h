#pragma once

#include <QImage>
#include <QQuickItem>

/// The glow of a Clip. It is a plain image, because the software renderer has no shader effects.
class Halo : public QQuickItem {
public:
    explicit Halo(QQuickItem* parent);

    void surround(QSizeF size, qreal radius, qreal spread, const QColor& color);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage m_image;
};
