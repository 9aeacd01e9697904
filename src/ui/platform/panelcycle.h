#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeySequence;
class QWidget;

namespace dayloom {

// F6 and Shift+F6 move the keyboard focus from one panel of a window to the
// next, as in GNOME and KDE programs, so that a panel which keeps Tab for
// itself (the page grid steps through its cells with it) is never a trap.
// A panel is a list of widgets: the first takes the focus, and the focus
// anywhere inside any of them counts as being in the panel. Hidden or
// disabled panels are passed over.
class PanelCycle final : public QObject {
    Q_OBJECT
public:
    using Panel = QList<QWidget *>;

    // Adds the two commands to `window`; `extraNext`/`extraPrevious` are further keys for them.
    explicit PanelCycle(QWidget *window, const QList<QKeySequence> &extraNext = {},
                        const QList<QKeySequence> &extraPrevious = {});

    void setPanels(const QList<Panel> &panels) { m_panels = panels; }
    QAction *nextAction() const { return m_next; }
    QAction *previousAction() const { return m_previous; }

    // The panel holding the focus now, -1 when none does.
    int focusedPanel() const;
    // Moves the focus one panel on (`step` 1) or back (-1); false when no other panel can take it.
    bool move(int step);

private:
    bool available(const Panel &panel) const;

    QList<Panel> m_panels;
    QAction *m_next;
    QAction *m_previous;
};

} // namespace dayloom
