/*
 * Writes the export as one Markdown document that starts with a fixed heading. Each page becomes a
 * level-two heading, then a pipe table of its cells other than text areas, then a level-three
 * section for each text area. Pictures in rich text are saved as numbered files in the pictures'
 * folder and linked through pictureLink. A picture that cannot be bounded is listed in
 * m_failedPictures. A failed write sets m_error, and no picture is written after that.
 */
#include "markdownwriter.h"

#include "cellconversion.h"
#include "exporttarget.h"
#include "pagetable.h"

#include <editing/rtf/rtf.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace dayloom {

namespace {

constexpr char kMarkdownStart[] = "# Dayloom\n";

// Keeps letters, digits, '-' and '_' and turns every other character into '-'; for example, "My
// Plan.v2.dlp" gives "My-Plan-v2".
QString fileStem(const QString &file)
{
    QString stem = QFileInfo(file).completeBaseName();
    for (QChar &c : stem)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'-';
    return stem;
}

} // namespace

MarkdownWriter::MarkdownWriter(const WriterSetup &setup) : DocumentWriter(setup, {}), m_setup(setup)
{
    write(QString::fromLatin1(kMarkdownStart));
}

void MarkdownWriter::page(const ExportedPage &page)
{
    const PageGrid &grid = *page.grid;
    write(QStringLiteral("\n## ") + markdownEscaped(page.heading) + QStringLiteral("\n\n"));
    const QString planFolder = m_setup.planFolder;
    const PageTable table = pageTable(
        grid, [&planFolder](const QString &text) { return markdownOfMarkup(text, QStringLiteral("<br>"), planFolder); },
        [&grid](int column, int row) { return isTextArea(grid, column, row); });
    // Row 0 is followed by the "--- " separator line, which makes the first kept row the header. A
    // field is placed by cell.first, so a merge fills only its first column and the rest stay
    // empty.
    for (qsizetype r = 0; r < table.cells.size(); ++r) {
        QStringList fields(table.columns.size());
        for (const TableCell &cell : table.cells[r])
            fields[cell.first] = cell.text.trimmed();
        write(QStringLiteral("| ") + fields.join(QStringLiteral(" | ")) + QStringLiteral(" |\n"));
        if (r == 0)
            write(QStringLiteral("|") + QStringLiteral(" --- |").repeated(table.columns.size()) + u'\n');
    }
    // The leaveOut predicate kept text areas out of the table, so they appear only here.
    for (const QPoint &area : textAreas(grid)) {
        write(QStringLiteral("\n### ") + markdownEscaped(areaTitle(grid, area.x(), area.y())) + QStringLiteral("\n\n"));
        const QString text = grid.text(area.x(), area.y());
        if (isRtf(text)) {
            // Counts the pictures of this text area from 1 and is used to name failures;
            // m_pictures numbers the saved files across the whole document.
            int number = 0;
            write(markdownOfRichText(
                      text, planFolder,
                      [&](const rtf::Picture &picture) { return savePicture(page.file, ++number, picture); }) +
                  u'\n');
        } else {
            // Each line a line of its own: a hard break at the end of all but the last.
            write(withLineFeeds(markdownOfMarkup(text, QStringLiteral("\\\n"), planFolder)).trimmed() + u'\n');
        }
    }
}

QString MarkdownWriter::savePicture(const QString &pageFile, int number, const rtf::Picture &picture)
{
    QString why;
    const auto bounded = boundedPicture(picture, why);
    if (!bounded) {
        m_failedPictures << pictureName(pageFile, number, why);
        return {};
    }
    // After a write has failed, no more files are tried, and the picture gets an empty link.
    if (!m_error.isEmpty())
        return {};
    // For example, the third saved picture, a jpeg from "Home.dlp", becomes "Home-3.jpg"; any
    // other format gets ".png".
    const QString name = QStringLiteral("%1-%2.%3")
                             .arg(fileStem(pageFile))
                             .arg(++m_pictures)
                             .arg(bounded->format == "jpeg" ? QStringLiteral("jpg") : QStringLiteral("png"));
    QDir().mkpath(m_setup.pictureFolder);
    QFile file(QDir(m_setup.pictureFolder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bounded->bytes) != bounded->bytes.size() || !file.flush()) {
        m_error = writeFailureText(file);
        return {};
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        m_error = writeFailureText(file);
        return {};
    }
    m_pictureFiles << name;
    // The name is percent-encoded so that spaces and similar characters stay valid inside the
    // link.
    return m_setup.pictureLink + QString::fromUtf8(QUrl::toPercentEncoding(name));
}

bool MarkdownWriter::isFileStart(QByteArrayView head)
{
    return head.startsWith(kMarkdownStart);
}

} // namespace dayloom
