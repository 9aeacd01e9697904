/*
 * Puts a message on a label and makes sure a name change reaches accessibility tools every time.
 */
#include "announcement.h"

#include <QAccessible>
#include <QLabel>

namespace dayloom {

void announce(QLabel *label, const QString &text)
{
    label->setText(text);
    const QString spoken = text.simplified();
    if (label->accessibleName() != spoken) {
        label->setAccessibleName(spoken); // sends its own NameChanged
        return;
    }
    // An unchanged name sends no event when set, so the event is raised here, but only while
    // accessibility is active.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace dayloom
