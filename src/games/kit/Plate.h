#pragma once

#include "platform/Clip.h"

#include <QImage>

namespace kit {

/// A rounded rectangle for art that is shown scaled, where the software renderer gives a plain Rectangle
/// ragged corners and seams. It is `Plate` in `import Kavomark.Kit`.
class Plate : public Clip {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY looksChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY looksChanged)
    Q_PROPERTY(qreal borderWidth MEMBER m_borderWidth NOTIFY looksChanged)
    /// Lit from above.
    Q_PROPERTY(bool glossy MEMBER m_glossy NOTIFY looksChanged)

public:
    explicit Plate(QQuickItem* parent = nullptr);

signals:
    void looksChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QBrush fill() const;

    QColor m_color = Qt::transparent;
    QColor m_borderColor = Qt::transparent;
    qreal m_borderWidth = 0;
    bool m_glossy = false;
    QImage m_image;
};

} // namespace kit
