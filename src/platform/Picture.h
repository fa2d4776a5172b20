#pragma once

#include "platform/Clip.h"

#include <QImage>

#include <future>

/// An SVG of the art, or a picture from the network, stretched over the item and as sharp as the window.
class Picture : public Clip {
    Q_OBJECT
    /// "shell/tiles/sports" for src/shell/art/tiles/sports.svg. Its size is the item's implicit size.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    /// Recolours the picture, by as much as the colour is opaque.
    Q_PROPERTY(QColor tint READ tint WRITE setTint)
    /// Keeps the picture's proportions: it covers the item and is cut off.
    Q_PROPERTY(bool crop MEMBER m_crop)
    /// Motion blur: the picture stops this far short of the top and the bottom, and is smeared out to them.
    Q_PROPERTY(qreal smear READ smear WRITE setSmear)
    Q_PROPERTY(bool loaded READ loaded NOTIFY sourceChanged)

public:
    enum class Failure { Broken, Protected };

    explicit Picture(QQuickItem* parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString& source);
    QColor tint() const { return m_tint; }
    void setTint(const QColor& tint);
    qreal smear() const { return m_smear; }
    void setSmear(qreal reach);
    void setImage(const QImage& image);
    /// Shows the picture at an http or https address, and nothing until it has arrived.
    void load(const QString& address, const std::function<void(Failure)>& onFailure = {});
    bool loaded() const { return !m_original.isNull(); }

signals:
    void sourceChanged();

protected:
    void geometryChange(const QRectF& geometry, const QRectF& old) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QString m_source;
    QString m_address;
    QImage m_original;
    std::shared_future<QImage> m_shown;
    QColor m_tint;
    qreal m_smear = 0;
    bool m_crop = false;
};
