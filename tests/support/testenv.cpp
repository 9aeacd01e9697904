/*
 * Gives each test a private home in a temporary folder, along with small file helpers. The
 * environment variables are set in the constructor, before the test asks QStandardPaths anything,
 * and the home is removed together with the environment.
 */
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>

namespace dayloom::test {

TestEnvironment::TestEnvironment(const QLocale &locale)
{
    QLocale::setDefault(locale);
    const QString home = m_home.path();
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
    QDir(home).mkpath(QStringLiteral("Documents"));
    // With test mode off, QStandardPaths derives its folders from the variables set above instead
    // of from its own test locations.
    QStandardPaths::setTestModeEnabled(false);
}

TestEnvironment::~TestEnvironment()
{
    // removeFolder also removes names that are not valid text, which would otherwise keep the home
    // from being deleted.
    removeFolder(m_home.path());
}

QString TestEnvironment::planFolder() const
{
    const QString folder = m_home.path() + QStringLiteral("/Documents/My Plan Files");
    // Created again on each call, so a test that deleted the folder gets it back.
    QDir().mkpath(folder);
    return folder;
}

QStringList TestEnvironment::trashedFiles() const
{
    return QDir(m_home.path() + QStringLiteral("/.local/share/Trash/files")).entryList(QDir::Files);
}

void TestEnvironment::emptyTrash() const { removeFolder(m_home.path() + QStringLiteral("/.local/share/Trash")); }

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString writeFileNamedByBytes(const QString &folder, const QByteArray &name, const QByteArray &bytes)
{
    // The name is appended as raw bytes and opened with fopen, so no text conversion touches it.
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    FILE *file = std::fopen(path.constData(), "wb");
    if (!file)
        return {};
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file) == size_t(bytes.size());
    return std::fclose(file) == 0 && written ? QFile::decodeName(path) : QString();
}

void removeFolder(const QString &folder)
{
    std::error_code ignored;
    // Errors are ignored, so a missing folder is not a failure.
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(folder).toStdString()), ignored);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace dayloom::test
