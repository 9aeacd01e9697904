/*
 * Puts the panel cycling into effect. The constructor hangs two window-wide actions on the window
 * and wires them to move(). move() finds the panel holding the focus through focusedPanel() and
 * steps round the panel list until a panel passes available(). The list set by setPanels() is only
 * read here, so it can be replaced between moves.
 */
#include "panelcycle.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace dayloom {

namespace {

// True when the focus is the widget itself or lies anywhere below it; a null on either side counts
// as not held, so a null entry in a panel, or no focus at all, matches nothing.
bool holds(const QWidget *widget, const QWidget *focus)
{
    return widget && focus && (widget == focus || widget->isAncestorOf(focus));
}

} // namespace

PanelCycle::PanelCycle(QWidget *window, const QList<QKeySequence> &extraNext, const QList<QKeySequence> &extraPrevious)
    : QObject(window), m_next(new QAction(tr("Next panel"), this)), m_previous(new QAction(tr("Previous panel"), this))
{
    m_next->setObjectName(QStringLiteral("nextPanel"));
    m_previous->setObjectName(QStringLiteral("previousPanel"));
    // F6 goes first in the list, so it is the action's primary shortcut, the one a menu shows.
    m_next->setShortcuts(QList<QKeySequence>{QKeySequence(Qt::Key_F6)} + extraNext);
    m_previous->setShortcuts(QList<QKeySequence>{QKeySequence(Qt::SHIFT | Qt::Key_F6)} + extraPrevious);
    for (QAction *action : {m_next, m_previous}) {
        // WindowShortcut makes the keys work wherever in the window the focus sits, also inside a
        // panel that keeps Tab for itself.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    connect(m_next, &QAction::triggered, this, [this] { move(1); });
    connect(m_previous, &QAction::triggered, this, [this] { move(-1); });
}

bool PanelCycle::available(const Panel &panel) const
{
    QWidget *first = panel.value(0);
    // Only the first widget is tested because it is the one that takes the focus; an empty panel
    // is never available.
    return first && first->isVisible() && first->isEnabled() && first->focusPolicy() != Qt::NoFocus;
}

int PanelCycle::focusedPanel() const
{
    const QWidget *focus = QApplication::focusWidget();
    for (int i = 0; i < m_panels.size(); ++i)
        for (const QWidget *member : m_panels.at(i))
            if (holds(member, focus))
                return i;
    return -1;
}

bool PanelCycle::move(int step)
{
    const int count = int(m_panels.size());
    const int from = focusedPanel();
    // From outside every panel, F6 goes to the first one and Shift+F6 to the last.
    int at = from < 0 ? (step > 0 ? -1 : count) : from;
    // At most one try per panel; with no panels the loop does not run and the move fails.
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the index from going negative when stepping back: with 3 panels and
        // the focus in panel 0, step -1 gives (0 - 1 + 3) % 3 = 2.
        at = (at + step + count) % count;
        // Back at the starting panel means every other one was passed over; with the focus outside
        // all panels from is -1 and this never matches.
        if (at == from)
            return false;
        if (available(m_panels.at(at))) {
            m_panels.at(at).first()->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace dayloom
