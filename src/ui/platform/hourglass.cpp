#include "hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace dayloom {

THourglass &THourglass::instance()
{
    static THourglass hourglass;
    return hourglass;
}

void THourglass::On()
{
    ++m_count;
    // One override for the whole nesting: Qt's cursor stack would otherwise need
    // as many restores as there were Ons, which ForceOff cannot know after the fact.
    if (!m_shown && qGuiApp) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_shown = true;
    }
}

void THourglass::Off()
{
    if (m_count > 0)
        --m_count;
    if (m_count == 0)
        ForceOff();
}

void THourglass::ForceOff()
{
    m_count = 0;
    if (m_shown && qGuiApp)
        QGuiApplication::restoreOverrideCursor();
    m_shown = false;
}

} // namespace dayloom
