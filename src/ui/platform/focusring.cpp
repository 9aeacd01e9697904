/*
 * Implements FocusRing, a transparent sibling widget laid over a panel that draws a frame while
 * the keyboard focus is inside the panel. Both the panel's own events (through an event filter)
 * and the application's focusChanged signal lead to follow(). follow() either hides the ring, or
 * reparents, places and raises it. The colour is recomputed on each paint from the ring's palette.
 */
#include "focusring.h"

#include "colourcontrast.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace dayloom {

// As a sibling, the ring shares the panel's coordinates, so the panel's geometry can be copied as
// it is.
FocusRing::FocusRing(QWidget *panel) : QWidget(panel->parentWidget()), m_panel(panel)
{
    setObjectName(panel->objectName() + QStringLiteral("FocusRing"));
    // Clicks pass through to the panel underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    panel->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusRing::follow);
    follow();
}

bool FocusRing::panelHasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    // m_panel is a QPointer, so once the panel is deleted this gives false and the ring hides.
    return m_panel && focus && (focus == m_panel || m_panel->isAncestorOf(focus));
}

QColor FocusRing::ringColour(const QPalette &palette)
{
    constexpr double kNonTextContrast = 3.0;
    QColor ring = palette.color(QPalette::Active, QPalette::Highlight);
    // The highlight is adjusted against Window first and then against Base, each pass starting
    // from the previous result. The Active highlight is used even in inactive windows.
    for (const QColor &ground : {palette.color(QPalette::Window), palette.color(QPalette::Base)})
        ring = contrastingColour(ring, ground, kNonTextContrast);
    return ring;
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        // On a reparent, follow() moves the ring to the panel's new parent.
        case QEvent::ParentChange:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::follow()
{
    const bool shown = m_panel && m_panel->isVisible() && panelHasFocus();
    if (shown) {
        // Reparenting happens only while shown, so a hidden ring may sit under an old parent until
        // the next follow().
        if (parentWidget() != m_panel->parentWidget())
            setParent(m_panel->parentWidget());
        setGeometry(m_panel->geometry());
        // Raising keeps the ring above the panel and above siblings added after it.
        raise();
    }
    setVisible(shown);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(ringColour(palette()), kWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so insetting by half its width keeps the whole 2 px stroke
    // inside the widget.
    const qreal inset = kWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace dayloom
