#pragma once

#include <QImage>
#include <QQuickItem>

/// For updatePaintNode(): the node that shows `image` over the whole item, reusing `old` where it can.
QSGNode* imageNode(const QQuickItem& item, QSGNode* old, const QImage& image);
