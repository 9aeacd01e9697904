#include "hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace dayloom {

// The override cursor is a stack of its own; the count keeps exactly one entry on it while busy.
void THourglass::On()
{
    if (m_count++ == 0)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void THourglass::Off()
{
    if (m_count == 0)
        return;
    if (--m_count == 0)
        QGuiApplication::restoreOverrideCursor();
}

void THourglass::ForceOff()
{
    if (m_count > 0)
        QGuiApplication::restoreOverrideCursor();
    m_count = 0;
}

THourglass &hourglass()
{
    static THourglass instance;
    return instance;
}

} // namespace dayloom
