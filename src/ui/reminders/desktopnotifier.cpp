#include "desktopnotifier.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLocale>
#include <QSystemTrayIcon>

namespace dayloom {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kOpenAction = QStringLiteral("default");
constexpr int kCallTimeoutMs = 2000;

// Text from a page as one line of a notification: no control characters.
QString plainLine(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    }
    return text.simplified();
}

QString timeText(const QTime &time, const QLocale &locale) { return locale.toString(time, QLocale::ShortFormat); }

} // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus))
{
    if (m_bus.isConnected()) {
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                      SLOT(onActionInvoked(uint, QString)));
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                      SLOT(onClosed(uint, uint)));
    }
}

void DesktopNotifier::setTrayIcon(QSystemTrayIcon *tray)
{
    if (m_tray)
        disconnect(m_tray, nullptr, this, nullptr);
    m_tray = tray;
    if (m_tray) {
        connect(m_tray, &QSystemTrayIcon::messageClicked, this, [this] {
            if (m_trayDay.isValid())
                emit dayWanted(m_trayDay);
        });
    }
}

bool DesktopNotifier::hasService() const
{
    return m_bus.isConnected() && m_bus.interface() && m_bus.interface()->isServiceRegistered(kService).value();
}

QString DesktopNotifier::summaryOf(const Reminder &reminder, const QLocale &locale)
{
    const QString summary =
        timeText(reminder.appointment.start, locale) + QLatin1Char(' ') + plainLine(reminder.appointment.text);
    //: A reminder shown after its time (the computer was asleep): %1 the time and the appointment's text.
    return reminder.late ? tr("%1 (late)").arg(summary) : summary;
}

QString DesktopNotifier::bodyOf(const Reminder &reminder, const QLocale &locale)
{
    //: A reminder's second line: %1 the day ("Monday, December 14, 2026"), %2 and %3 the appointment's start and end.
    return tr("%1, %2 – %3")
        .arg(locale.toString(reminder.day, QLocale::LongFormat), timeText(reminder.appointment.start, locale),
             timeText(reminder.appointment.end, locale));
}

void DesktopNotifier::show(const Reminder &reminder)
{
    if (!hasService()) {
        showInTray(reminder);
        return;
    }
    // Only the summary carries the page's text, and the protocol reads the
    // summary as plain text; the body holds dates and times alone.
    QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("category"), QStringLiteral("x-dayloom.reminder"));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("dayloom"));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(1));
    //: The button of a reminder's notification that shows the day's page.
    notify << QStringLiteral("Dayloom") << uint(0) << QStringLiteral("dayloom") << summaryOf(reminder)
           << bodyOf(reminder) << QStringList{kOpenAction, tr("Show")} << hints << int(-1);
    // Asked without waiting: a slow service never holds up the window.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, reminder] {
        const QDBusPendingReply<uint> id = *watcher;
        watcher->deleteLater();
        if (id.isValid())
            m_shown.insert(id.value(), reminder.day);
        else
            showInTray(reminder);
    });
}

void DesktopNotifier::showInTray(const Reminder &reminder)
{
    if (m_tray && QSystemTrayIcon::supportsMessages()) {
        m_trayDay = reminder.day;
        m_tray->showMessage(summaryOf(reminder), bodyOf(reminder), QSystemTrayIcon::Information);
    }
}

void DesktopNotifier::onActionInvoked(uint id, const QString &action)
{
    const auto it = m_shown.constFind(id);
    if (it != m_shown.cend() && action == kOpenAction)
        emit dayWanted(*it);
}

void DesktopNotifier::onClosed(uint id, uint) { m_shown.remove(id); }

} // namespace dayloom
