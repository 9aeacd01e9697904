// The entry tree's pop-up menu: naming and deleting saved entries.
#include "session.h"

#include <planner/messages.h>
#include <planner/plandates.h>
#include <planner/safewrite.h>
#include <planner/syncfiles.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace dayloom {

namespace {

QString folderOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

// Characters a special name cannot carry: path separators and characters
// other systems refuse in file names, the brackets that delimit the label,
// and "." (the name is cut at its first ".", which would lose the label).
bool isNameCharacter(QChar c)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|[].");
    return !c.isNull() && c.category() != QChar::Other_Control && !refused.contains(c);
}

} // namespace

bool Session::isEntryOnShow(const QModelIndex &node) const
{
    const TFileData *data = m_entryTree.fileData(node);
    return data && m_entryTree.isEntryNode(node) && !m_page.currentfile.isEmpty() &&
           StripLabel(m_page.currentfile) == MakeFname(m_page.plandir, m_page.currentplan, data->dt);
}

std::optional<Session::TreeMenuState> Session::treeMenuState() const
{
    if (m_page.loading)
        return std::nullopt;
    // Only entries: a month or year node has no file to delete, and the
    // rename works on the page on show, so its node must be that page's.
    const QModelIndex node = m_entryTree.focusedNode();
    TreeMenuState state;
    state.remove = m_entryTree.isEntryNode(node);
    state.rename = state.remove && isEntryOnShow(node);
    return state;
}

bool Session::renameEntry(const QString &entered)
{
    const QModelIndex node = m_entryTree.focusedNode();
    const TFileData *data = m_entryTree.fileData(node);
    if (!data)
        return false;
    const qsizetype bracket = data->Text.indexOf(QLatin1Char(')'));
    if (bracket < 0)
        return false;
    const QString name = entered.trimmed();
    if (!std::all_of(name.begin(), name.end(), isNameCharacter)) {
        m_messages.ShowInfo(tr("An entry name cannot contain any of these characters:"),
                            QStringLiteral("/ \\ : * ? \" < > | [ ] ."));
        return false;
    }
    QString newfile = StripLabel(m_page.currentfile);
    if (!QFileInfo(newfile).fileName().contains(QLatin1Char('.')))
        return false;
    const TExtraFileInfo label{-1, name};
    newfile = withLabel(newfile, label);
    const QStringList copies = m_conflicts.copies();
    // A page never saved has no file yet: its next save uses the new name.
    if (newfile != m_page.currentfile && QFileInfo::exists(m_page.currentfile)) {
        if (QFileInfo::exists(newfile) || !QFile::rename(m_page.currentfile, newfile)) {
            m_messages.ShowInfo(tr("Problem: cannot modify file on disk"));
            return false;
        }
        m_entryIndex.invalidate(folderOf(newfile));
        setCaptionFile(newfile);
    }
    // The page's conflict copies take its new name along, so that they stay
    // its copies wherever the folder is synced to.
    const QString newStem = QFileInfo(newfile).completeBaseName();
    bool copiesMoved = false;
    for (const QString &copy : copies) {
        const QFileInfo copyInfo(copy);
        const QString page = pageNameOfCopy(copyInfo.fileName());
        if (page.isEmpty())
            continue;
        // Every tag follows the page's name without its extension.
        const QString oldStem = page.chopped(QFileInfo(page).suffix().size() + 1);
        const QString renamed = copyInfo.dir().filePath(newStem + copyInfo.fileName().mid(oldStem.size()));
        // A copy that cannot follow keeps its name: it still belongs to the day's page.
        if (renamed != copy && pathKind(renamed) == PathKind::Missing && QFile::rename(copy, renamed))
            copiesMoved = true;
    }
    if (copiesMoved)
        m_entryIndex.invalidate(folderOf(newfile));
    QString caption = data->Text.left(bracket + 1);
    if (!name.isEmpty())
        caption += QStringLiteral(" - ") + name;
    m_entryTree.setCaption(node, caption);
    m_page.extrainfo = label;
    m_disk.followName(m_page.currentfile, newfile);
    m_page.currentfile = newfile;
    return true;
}

void Session::deleteEntry()
{
    if (m_page.loading)
        return;
    const QModelIndex node = m_entryTree.focusedNode();
    if (!m_entryTree.isEntryNode(node))
        return;
    const QDate date = m_entryTree.fileData(node)->dt;
    const QString plain = MakeFname(m_page.plandir, m_page.currentplan, date);
    // The disk, not the index: what is deleted must be what is there now.
    const QString file = FindEntryFile(plain);
    if (file.isEmpty()) {
        m_messages.ShowInfo(tr("Cannot find a file for this entry"));
        return;
    }
    const QString shown = QLatin1Char('"') + QLocale().toString(date, QLocale::ShortFormat) + QLatin1Char('"');
    if (!m_messages.confirm({tr("Delete the entry?"), tr("&Delete")}, tr("Are you sure you want to delete this entry?"),
                            shown))
        return;
    if (!QFile::remove(file)) {
        m_messages.ShowInfo(tr("Cannot delete the file for this entry."));
        return;
    }
    m_entryIndex.invalidate(folderOf(file));
    m_entryTree.removeNode(node);
    emit statusMessage(tr("File Deleted"));
    // The page on show is the one whose file went when both name the same
    // period file; the week around New Year has two names for one Monday.
    if (plain == MakeFname(m_page.plandir, m_page.currentplan, m_page.pagedate)) {
        if (m_editors)
            m_editors->hideEditors();
        BuildPage(m_page.currentplan, m_calendarDate, true, false);
    }
    emit calendarMarksChanged();
}

} // namespace dayloom
