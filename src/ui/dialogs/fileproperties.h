#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

namespace dayloom {

class Messages;

// The properties of one file, for desktops where no file manager answers.
class FilePropertiesDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FilePropertiesDialog(const QString &path, QWidget *parent = nullptr);
    QString path() const { return m_path; }

private:
    QString m_path;
};

// "&File properties": asks the desktop's file manager (the freedesktop
// FileManager1 service over D-Bus) to show its properties window for the
// file, and shows a window of our own when none answers.
class FileProperties final : public QObject {
    Q_OBJECT
public:
    FileProperties(Messages &messages, QWidget *window);

    // Off: always our own window (tests, or a desktop known to have no service).
    void setAskDesktop(bool on) { m_askDesktop = on; }
    void show(const QString &path);
    // Our own window, when one is open.
    FilePropertiesDialog *dialog() const { return m_dialog; }

signals:
    void ownDialogShown(const QString &path);

private:
    void showOwn(const QString &path);

    Messages &m_messages;
    QWidget *m_window;
    bool m_askDesktop = true;
    QPointer<FilePropertiesDialog> m_dialog;
};

} // namespace dayloom
