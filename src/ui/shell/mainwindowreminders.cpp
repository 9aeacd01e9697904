// Reminders of today's appointments, the tray that keeps them coming with the
// window closed, and starting with the desktop session.
#include "mainwindow.h"

#include <session/planning/reminderfeed.h>
#include <ui/reminders/desktopnotifier.h>

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace dayloom {

void MainWindow::connectReminders()
{
    m_notifier = new DesktopNotifier(QDBusConnection::sessionBus(), this);
    new ReminderFeed(m_session, m_reminders, this);
    connect(&m_reminders, &ReminderSchedule::remind, m_notifier, &DesktopNotifier::show);
    // A click on a reminder shows the program on that day.
    connect(m_notifier, &DesktopNotifier::dayWanted, this, [this](const QDate &day) {
        bringToFront();
        if (!m_session.page().nopage)
            m_session.showDatedPage(dailydiary, day);
    });
    applyReminderSettings();
}

void MainWindow::applyReminderSettings()
{
    m_reminders.setLead(m_settings.remindMinutes);
    m_reminders.setEnabled(m_settings.remindAppointments);
    const bool tray = m_settings.keepInTray && QSystemTrayIcon::isSystemTrayAvailable();
    if (tray && !m_tray) {
        m_tray = new QSystemTrayIcon(windowIcon(), this);
        m_tray->setToolTip(QStringLiteral("Dayloom"));
        auto *menu = new QMenu(this);
        menu->addAction(tr("&Show Dayloom"), this, [this] { bringToFront(); });
        menu->addAction(tr("&Quit"), this, [this] {
            m_quitting = true;
            bringToFront();
            close();
            m_quitting = false;
        });
        m_tray->setContextMenu(menu);
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                bringToFront();
        });
        m_tray->show();
    } else if (!tray && m_tray) {
        delete m_tray;
        m_tray = nullptr;
    }
    m_notifier->setTrayIcon(m_tray);
    // Closing the last window ends the program, unless the tray keeps it.
    QApplication::setQuitOnLastWindowClosed(!m_tray);
}

bool MainWindow::closesToTray() const { return m_tray && m_tray->isVisible() && !m_quitting; }

} // namespace dayloom
