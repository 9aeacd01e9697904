/*
 * Base for document writers: the constructor opens the target file, write() appends UTF-8 text
 * until the first failure, and finish() appends the ending, flushes and closes, handing back the
 * first error kept. Static helpers find a page's text areas in reading order, title each from the
 * heading cell above it, and name pictures.
 */
#include "documentwriter.h"

#include "exporttarget.h"

#include <editing/markup/markup.h>
#include <editing/rtf/rtf.h>

#include <QCoreApplication>

namespace dayloom {

DocumentWriter::DocumentWriter(const WriterSetup &setup, QString ending)
    : m_file(setup.target), m_ending(std::move(ending))
{
    // A failed open is kept as the error, so every later write() returns at once and finish()
    // reports the open failure.
    if (!m_file.open(QIODevice::WriteOnly))
        m_error = writeFailureText(m_file);
}

bool DocumentWriter::finish(QString &error)
{
    // The ending goes through write(), so it is skipped after an earlier failure.
    write(m_ending);
    if (m_error.isEmpty() && !m_file.flush())
        m_error = writeFailureText(m_file);
    m_file.close();
    // Closing may still fail, so the error is checked after close() too, but only when nothing
    // failed before.
    if (m_error.isEmpty() && m_file.error() != QFileDevice::NoError)
        m_error = writeFailureText(m_file);
    error = m_error;
    return m_error.isEmpty();
}

void DocumentWriter::write(const QString &text)
{
    if (!m_error.isEmpty())
        return;
    const QByteArray bytes = text.toUtf8();
    // A short write counts as a failure as well.
    if (m_file.write(bytes) != bytes.size())
        m_error = writeFailureText(m_file);
}

bool DocumentWriter::isTextArea(const PageGrid &grid, int column, int row)
{
    // Covered cells are skipped, so a merged area is taken only once.
    return !grid.isCovered(column, row) && grid.kind(column, row) == CellKind::Editable &&
           (grid.span(column, row).height() > 1 || isRtf(grid.text(column, row)));
}

QList<QPoint> DocumentWriter::textAreas(const PageGrid &grid)
{
    QList<QPoint> areas;
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            if (isTextArea(grid, column, row) && !cellPlainText(grid.text(column, row)).trimmed().isEmpty())
                areas << QPoint(column, row);
    return areas;
}

QString DocumentWriter::areaTitle(const PageGrid &grid, int column, int row)
{
    if (row > 0) {
        // The cell above is looked up through its merge owner, so a heading merged over several
        // cells still gives the title.
        const QPoint above = grid.mergeOwner(column, row - 1);
        if (grid.kind(above.x(), above.y()) == CellKind::Heading) {
            const QString heading = cellPlainText(grid.text(above.x(), above.y())).simplified();
            if (!heading.isEmpty())
                return heading;
        }
    }
    return QCoreApplication::translate("dayloom::DocumentWriter", "Notes", "a page's text area without a heading");
}

QString DocumentWriter::pictureName(const QString &pageFile, int number, const QString &why)
{
    return QCoreApplication::translate("dayloom::DocumentWriter", "%1 (picture %2: %3)", "a page file, a number, why")
        .arg(pageFile)
        .arg(number)
        .arg(why);
}

} // namespace dayloom
