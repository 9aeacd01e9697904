/*
 * Shows a file's properties, either through the desktop file manager over D-Bus or in a small
 * dialog of its own. show first checks that the file exists. Unless asking the desktop is switched
 * off or no session bus is connected, it then sends an asynchronous ShowItemProperties call with
 * the file's URL. Only an error reply, which includes no answer within 10 seconds, falls back to
 * showOwn. showOwn keeps at most one own dialog open through the guarded pointer `m_dialog` and
 * emits ownDialogShown.
 */
#include "fileproperties.h"

#include <planner/messages.h>
#include <planner/plaintext.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QUrl>
#include <QVBoxLayout>

namespace dayloom {

namespace {

// "-rw-r--r--", as file managers and ls show it.
QString permissionText(const QFileInfo &info)
{
    // Builds the type letter followed by three rwx triples for owner, group and others; mode 644
    // gives "-rw-r--r--".
    const QFile::Permissions p = info.permissions();
    const auto bit = [p](QFile::Permission flag, char c) {
        return p.testFlag(flag) ? QLatin1Char(c) : QLatin1Char('-');
    };
    // Only directories get "d"; every other kind of entry shows "-".
    QString text = info.isDir() ? QStringLiteral("d") : QStringLiteral("-");
    text += bit(QFile::ReadOwner, 'r');
    text += bit(QFile::WriteOwner, 'w');
    text += bit(QFile::ExeOwner, 'x');
    text += bit(QFile::ReadGroup, 'r');
    text += bit(QFile::WriteGroup, 'w');
    text += bit(QFile::ExeGroup, 'x');
    text += bit(QFile::ReadOther, 'r');
    text += bit(QFile::WriteOther, 'w');
    text += bit(QFile::ExeOther, 'x');
    return text;
}

// Plain text shows a file name containing markup characters as it is; selectable text lets values
// be copied; the 300-pixel minimum keeps long folders from a cramped form.
QLabel *valueLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(300);
    return label;
}

} // namespace

FilePropertiesDialog::FilePropertiesDialog(const QString &path, QWidget *parent) : QDialog(parent), m_path(path)
{
    setObjectName(QStringLiteral("filepropertiesdialog"));
    // Everything is read once here; the window does not refresh if the file changes while it is
    // open.
    const QFileInfo info(path);
    const QLocale locale;
    //: The title of a file's properties window: %1 the file's name.
    setWindowTitle(plainWindowTitle(tr("%1 - Properties").arg(info.fileName())));

    auto *form = new QFormLayout;
    form->addRow(tr("Name:"), valueLabel(info.fileName(), this));
    form->addRow(tr("Folder:"), valueLabel(QDir::toNativeSeparators(info.absolutePath()), this));
    QString size = locale.formattedDataSize(info.size());
    //: A file's size: %1 rounded ("1.5 KB"), %2 the exact number of bytes (always 1,024 or more).
    if (info.size() >= 1024)
        size = tr("%1 (%2 bytes)").arg(size, locale.toString(info.size()));
    form->addRow(tr("Size:"), valueLabel(size, this));
    form->addRow(tr("Modified:"), valueLabel(locale.toString(info.lastModified(), QLocale::LongFormat), this));
    // isWritable reports the current user's access, while the bracketed bits cover all three
    // classes, so "Read only" can stand beside a "w" meant for another class.
    QString access = info.isWritable() ? tr("Read and write") : tr("Read only");
    access += QStringLiteral("  (") + permissionText(info) + QLatin1Char(')');
    form->addRow(tr("Permissions:"), valueLabel(access, this));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close is the only button and goes to reject; the dialog has no accept path.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

FileProperties::FileProperties(Messages &messages, QWidget *window)
    : QObject(window), m_messages(messages), m_window(window)
{
}

void FileProperties::show(const QString &path)
{
    // An empty or missing path stops here with a message; neither the desktop nor the own window
    // is tried.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_messages.ShowInfo(tr("File not found on disk."));
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus, or with asking switched off, the own window opens at once and
    // synchronously.
    if (!m_askDesktop || !bus.isConnected()) {
        showOwn(path);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    call << QStringList{QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString()} << QString();
    // Asynchronous: a file manager that has to start first must not freeze the window.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 10000), this);
    // The path is captured by value so that the fallback still knows the file after show has
    // returned.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, path] {
        // A successful reply means the file manager showed the window, and nothing more is done.
        if (watcher->isError())
            showOwn(path);
        watcher->deleteLater();
    });
}

void FileProperties::showOwn(const QString &path)
{
    // When an own window is already open, it is closed first; WA_DeleteOnClose then deletes it,
    // and QPointer turns null for any deleted dialog, so this check also holds after the user has
    // closed the window.
    if (m_dialog)
        m_dialog->close();
    m_dialog = new FilePropertiesDialog(path, m_window);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->show();
    // Emitted only for the own window, never when the desktop answered.
    emit ownDialogShown(path);
}

} // namespace dayloom
