#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace dayloom {

// The list of plan files last left, newest first, kept in an INI file
// (section "Recent Files", keys "0" upward). Dated pages never enter it.
class RecentFiles final : public QObject {
    Q_OBJECT
public:
    explicit RecentFiles(QObject *parent = nullptr);

    QString iniFileName() const { return m_iniFileName; }
    void setIniFileName(const QString &path) { m_iniFileName = path; }
    int max() const { return m_max; }
    void setMax(int max);

    // Full paths, newest first.
    QStringList files() const { return m_files; }

    // Puts the path at the top. A path already listed (letter case ignored)
    // moves up and keeps the spelling it was first listed with; a new one
    // pushes the oldest out once the list is full.
    void addfile(const QString &path);
    // Fills the list from the INI file; a missing or damaged file adds nothing.
    void readfromIni();
    // Stores the list under keys "0".."n-1", leaving the rest of the file as it
    // was (an empty list writes nothing). False when the file could not be written.
    bool writetoIni() const;

signals:
    void listChanged();

private:
    QString m_iniFileName = QStringLiteral("ini.ini");
    int m_max = 9;
    QStringList m_files;
};

// True when two listed paths name the same entry: equal ignoring letter case,
// unless the file system shows they are two different files.
bool sameRecentPath(const QString &a, const QString &b);

} // namespace dayloom
