/*
 * Watches every event in the application through an application-wide filter and reports user input
 * without stopping any event. Key and mouse presses emit action() with the receiving widget's
 * top-level window, then activity(). Mouse moves, wheel turns and touch starts emit activity()
 * alone.
 */
#include "inputwatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace dayloom {

InputWatch::InputWatch(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputWatch::~InputWatch()
{
    // The application may already be gone when this is destroyed during shutdown.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool InputWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        if (watched->isWidgetType())
            emit action(static_cast<QWidget *>(watched)->window());
        emit activity();
        break;
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        emit activity();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dayloom
