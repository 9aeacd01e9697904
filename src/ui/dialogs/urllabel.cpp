/*
 * Makes a QLabel act as a link. Hovering underlines it and, while ColorChange is on, swaps its
 * colour for HighlightFontColor, restoring it on leave. A left-button release inside the label, or
 * Return, Enter or Space, runs activate(). activate() calls Activated if it is set, and otherwise
 * opens clickTarget() with the desktop services. The colour lives in the palette's WindowText
 * role.
 */
#include "urllabel.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace dayloom {

namespace {

// An "@" after the first character and a "." after the first character.
bool looksLikeMail(const QString &text)
{
    return text.indexOf(u'@', 1) > 0 && text.indexOf(u'.', 1) > 0;
}

} // namespace

TURLLabel::TURLLabel(QWidget *parent) : QLabel(parent)
{
    // A font of its own at the parent's size, so the link look does not spread to the parent.
    QFont own(QStringLiteral("Tahoma"));
    own.setPointSizeF(parent ? parent->font().pointSizeF() : font().pointSizeF());
    setFont(own);
    setFontColour(linkLabelColour());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TURLLabel::setURL(const QString &url)
{
    m_url = url;
    // A caption the caller has set survives later setURL calls.
    if (text().isEmpty() || text() == objectName())
        setText(url);
}

QUrl TURLLabel::clickTarget() const
{
    const QString subject = EmailSubject.isEmpty() ? QString() : QStringLiteral("?subject=") + EmailSubject;
    if (looksLikeMail(EmailAddress))
        return QUrl(QStringLiteral("mailto:") + EmailAddress + subject);
    if (m_url.isEmpty())
        return {};
    if (looksLikeMail(m_url) && !m_url.contains(QLatin1String("://")))
        return QUrl(QStringLiteral("mailto:") + m_url + subject);
    return QUrl::fromUserInput(m_url);
}

QColor TURLLabel::fontColour() const
{
    return palette().color(QPalette::WindowText);
}

void TURLLabel::setFontColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void TURLLabel::enterEvent(QEnterEvent *event)
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    if (ColorChange) {
        // The colour is taken on every enter, so one set while the pointer was away is the one
        // restored.
        m_remembered = fontColour();
        setFontColour(HighlightFontColor);
    }
    QLabel::enterEvent(event);
}

void TURLLabel::leaveEvent(QEvent *event)
{
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
    // An invalid colour means no enter has stored one, so nothing is restored.
    if (ColorChange && m_remembered.isValid())
        setFontColour(m_remembered);
    QLabel::leaveEvent(event);
}

void TURLLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the label counts as dragging away and opens nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    activate();
}

void TURLLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void TURLLabel::activate()
{
    if (Activated) {
        Activated();
        return;
    }
    const QUrl target = clickTarget();
    // An empty target means there is nothing to open, so the click does nothing.
    if (target.isValid() && !target.isEmpty())
        QDesktopServices::openUrl(target);
}

} // namespace dayloom
