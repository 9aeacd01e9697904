#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace dayloom::test {

// Pins the locale and points HOME and the XDG folders into a temporary folder,
// so no test ever touches the real user's files or settings. Call it first
// thing, before QStandardPaths is asked anything.
class TestEnvironment {
public:
    explicit TestEnvironment(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates));
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;
    QString home() const { return m_home.path(); }
    // HOME/Documents/My Plan Files, created.
    QString planFolder() const;
    // The names of the files in HOME's trash, where QFile::moveToTrash puts them on Linux.
    QStringList trashedFiles() const;
    void emptyTrash() const;

private:
    QTemporaryDir m_home;
};

// Writes bytes to a file (folders created); returns false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
// Writes a file into an existing folder under a name given as raw bytes, which
// need not be valid UTF-8 (as on Linux any name may be). Returns the path as a
// folder listing shows it: invalid bytes as replacement characters.
QString writeFileNamedByBytes(const QString &folder, const QByteArray &name, const QByteArray &bytes);
// Removes a folder with all it holds, names that are no valid text included
// (QDir cannot see those, so it leaves them and the folder behind).
void removeFolder(const QString &folder);

} // namespace dayloom::test
