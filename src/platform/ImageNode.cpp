/*
 * Builds or updates the scene graph node for an item's picture. The texture is uploaded again only
 * when the image's cache key changes; a mere resize just sets a new rectangle.
 */
#include "platform/ImageNode.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

struct KeyedNode : QSGNode {
    qint64 imageKey = 0;
    QSGImageNode* picture = nullptr;
};

} // namespace

QSGNode* imageNode(const QQuickItem& item, QSGNode* old, const QImage& image)
{
    // The cast requires `old` to be null or a node that this function returned earlier for the
    // item.
    auto* node = static_cast<KeyedNode*>(old);
    if (image.isNull() || item.size().isEmpty()) {
        // The picture is a child and owns its texture, so both go with the node.
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new KeyedNode;
        node->picture = item.window()->createImageNode();
        node->picture->setOwnsTexture(true);
        node->picture->setFiltering(QSGTexture::Linear);
    }
    if (node->imageKey != image.cacheKey()) {
        node->imageKey = image.cacheKey();
        // Not in the atlas, which costs megabytes from its first picture on.
        QQuickWindow::CreateTextureOptions options;
        options.setFlag(QQuickWindow::TextureHasAlphaChannel, image.hasAlphaChannel());
        node->picture->setTexture(item.window()->createTextureFromImage(image, options));
        node->picture->setSourceRect(image.rect());
    }
    node->picture->setRect(item.boundingRect());
    if (!node->picture->parent())
        node->appendChildNode(node->picture);
    return node;
}
