#pragma once
// What a person does, done through the real main window: keys go to whatever
// has the focus at that moment, clicks land on cells, and every dialog that
// shows is a real one, answered by a timer that presses its buttons once it
// is the active modal window. So the focus moves to a dialog and back as it
// does in life, and the editors see it.

#include <planner/settings.h>
#include <ui/grid/gridview.h>
#include <ui/shell/mainactions.h>
#include <ui/shell/mainwindow.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QQueue>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>

namespace dayloom::journey {

// Each journey starts from an empty plan folder (with `subfolder` made) and the default settings.
inline void startAfresh(const QString &planFolder, const QString &subfolder = QString())
{
    QDir(planFolder).removeRecursively();
    QDir().mkpath(subfolder.isEmpty() ? planFolder : planFolder + QLatin1Char('/') + subfolder);
    auto store = openSettingsStore();
    writeregistry(Settings{}, *store);
}

// The stored settings changed as a person's Options would leave them, before the window starts.
inline void storeSettings(const std::function<void(Settings &)> &change)
{
    auto store = openSettingsStore();
    Settings settings = ReadRegistry(*store);
    change(settings);
    writeregistry(settings, *store);
}

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

// The widget that takes the next key: after a dialog, the window it came
// from is active again first (a person waits for it).
inline QWidget *keyTarget()
{
    // The offscreen platform leaves no window active once a dialog closed
    // while nothing answers dialogs any more; a desktop activates the main
    // window again.
    if (!QApplication::activeWindow() && !QApplication::activeModalWidget())
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow *>(top) && top->isVisible())
                top->activateWindow();
    (void)QTest::qWaitFor([] { return focused() != nullptr && !QApplication::activeModalWidget(); }, 2000);
    return focused();
}

// One key to the focused widget, then the events a real key would let through
// before the next one (queued commits, deferred deletes).
inline void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = keyTarget();
    QVERIFY2(target, "no widget has the keyboard focus");
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Text typed key by key, each key to the widget focused at that moment. A
// letter beyond ASCII ("ä") comes as a keyboard with a key of its own sends it.
inline void type(const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = keyTarget();
        QVERIFY2(target, "no widget has the keyboard focus");
        if (c.unicode() < 0x80) {
            QTest::keyClicks(target, QString(c));
        } else {
            const auto key = Qt::Key(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, target, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, key, QString(c), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }
}

// A click on a cell of the page (on the cell's middle; a merged cell anywhere on it).
inline void clickCell(GridView &grid, int column, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QModelIndex index = grid.model()->index(row, column);
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, grid.visualRect(index).center());
    QCoreApplication::processEvents();
}

// The first cell of the page (column by column) that opens the one-line editor.
inline QPoint plainCell(const GridView &grid)
{
    const QAbstractItemModel &model = *grid.model();
    for (int column = 0; column < model.columnCount(); ++column)
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.index(row, column).data(EditorRole).toInt() == int(EditorKind::Plain))
                return {column, row};
    return {-1, -1};
}

inline void clickToolButton(MainWindow &window, QAction *action)
{
    QToolBar *toolbar = window.findChild<QToolBar *>();
    QWidget *button = toolbar ? toolbar->widgetForAction(window.actions().buttonFor(action)) : nullptr;
    QVERIFY2(button && button->isVisible(), qPrintable(action->objectName() + QStringLiteral(" has no button")));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Answers the dialogs that show during a journey, one step per dialog, in
// order. A step runs once a modal window other than the last one handled is
// active (a dialog returned to after a nested one counts again), so steps
// never run before the focus has moved to the dialog.
class Dialogs final : public QObject {
public:
    using Step = std::function<void(QWidget *dialog)>;

    Dialogs()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &Dialogs::poll);
        m_timer.start();
        m_window = QApplication::activeWindow();
    }

    void then(Step step) { m_steps.enqueue(std::move(step)); }
    // The next message box: a click on its button.
    void click(QMessageBox::StandardButton button)
    {
        then([button](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            QAbstractButton *target = box ? box->button(button) : nullptr;
            QVERIFY2(target, "the dialog has no such button");
            QTest::mouseClick(target, Qt::LeftButton);
        });
    }
    // The next dialog: a key pressed on it, as a person presses Enter or Esc.
    void key(int key)
    {
        then([key](QWidget *dialog) { QTest::keyClick(focused() ? focused() : dialog, Qt::Key(key)); });
    }

    // The text of every message box seen, with its detail after a blank line when it has one, and the title
    // of every other dialog.
    QStringList texts() const { return m_texts; }
    int pending() const { return int(m_steps.size()); }
    // A click made once the event loop runs again (a button that opens a dialog of its own).
    static void clickLater(QAbstractButton *button)
    {
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    // Waits until every step ran and no dialog is left open.
    bool finished(int timeout = 5000) const
    {
        return QTest::qWaitFor([this] { return m_steps.isEmpty() && !QApplication::activeModalWidget(); }, timeout);
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            // As a desktop does, the window a dialog came from is active again once it closed.
            if (QWidget *active = QApplication::activeWindow())
                m_window = active;
            else if (m_window)
                m_window->activateWindow();
            return;
        }
        if (modal == m_last.data() || !modal->isVisible())
            return;
        // A progress window asks nothing: it closes itself when the work is done.
        if (qobject_cast<QProgressDialog *>(modal))
            return;
        if (QApplication::activeWindow() != modal) {
            // Not yet in front: the focus has not moved to it. A dialog back on
            // top after a nested one is activated by the desktop; offscreen, here.
            if (!QApplication::activeWindow())
                modal->activateWindow();
            return;
        }
        m_last = modal;
        QString text = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            text = box->text();
            if (!box->informativeText().isEmpty())
                text += QStringLiteral("\n\n") + box->informativeText();
        }
        m_texts.append(text);
        if (m_steps.isEmpty()) {
            // A dialog nobody expected: seen in texts(), then closed, so the
            // journey fails on its texts instead of waiting forever.
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                QTimer::singleShot(0, dialog, &QDialog::reject);
            return;
        }
        // Run from the event loop, not from the timer: a step may open a
        // nested dialog, which the timer must still be free to answer.
        QTimer::singleShot(0, modal, [step = m_steps.dequeue(), modal] { step(modal); });
    }

    QTimer m_timer;
    QQueue<Step> m_steps;
    QPointer<QWidget> m_last;
    QPointer<QWidget> m_window;
    QStringList m_texts;
};

// The main window as a person starts it, with the real dialogs, today's diary on show.
inline bool started(MainWindow &window)
{
    window.resize(1218, 860);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    return QTest::qWaitFor(
        [&] { return !window.session().page().currentfile.isEmpty() && !window.session().page().building; });
}

inline GridView &grid(MainWindow &window)
{
    return *window.findChild<GridView *>(QStringLiteral("grid"));
}

// Types a line into the first typeable cell and stores it with Tab; the cell it went to.
inline QPoint typeIntoFirstCell(MainWindow &window, const QString &text)
{
    const QPoint cell = plainCell(grid(window));
    clickCell(grid(window), cell.x(), cell.y());
    type(text);
    press(Qt::Key_Tab);
    return cell;
}

// The save prompt as its message box shows it.
inline const QString kPrompt = QStringLiteral("The current plan has been modified.\nDo you want to save it?");

} // namespace dayloom::journey
