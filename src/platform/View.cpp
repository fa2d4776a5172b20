/*
 * Creates a clip, owns it until destruction, and on closing retires itself and hides it.
 */
#include "platform/View.h"

View::View(const QString& art, Clip& parent, QObject* owner)
    : QObject(owner)
    , m_clip(&parent.add(art))
{
    m_clip->setParent(this);
}

View::~View()
{
    delete m_clip;
}

void View::close()
{
    retire(this);
    m_clip->setVisible(false);
}
