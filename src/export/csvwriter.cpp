/*
 * Writes each exported page as a CSV file of its own in the target folder, and finish then records
 * the written files through writeExportMarker. On finance pages, cells that hold nothing but an
 * amount also get their value as a number, in extra columns after the page's own. The first
 * failure is kept in m_error: later pages are skipped and finish reports it.
 */
#include "csvwriter.h"

#include "cellconversion.h"
#include "exporttarget.h"

#include <editing/markup/markup.h>
#include <pages/money.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

namespace dayloom {

namespace {

// A text that is an amount and nothing else: digits with the locale's separators,
// a sign or parentheses and the currency symbol. "Job 1" and "12/15/2026" are labels.
bool isAmountText(const QString &text, const QLocale &locale)
{
    // Currency symbols are removed first. What is left may hold only digits, blanks, the locale's
    // separators and signs, and parentheses, with at least one digit. In an en_US locale
    // "(1,234.50 $)" passes, while "Job 1" fails on its letters, "12/15/2026" on its slashes, and
    // an empty text for lack of a digit.
    QString rest = text;
    rest.remove(locale.currencySymbol(QLocale::CurrencySymbol));
    rest.remove(locale.currencySymbol(QLocale::CurrencyIsoCode));
    const QString allowed = locale.groupSeparator() + locale.decimalPoint() + locale.negativeSign() +
                            locale.positiveSign() + QStringLiteral("+-()");
    bool digit = false;
    for (QChar c : std::as_const(rest)) {
        if (c.isDigit())
            digit = true;
        else if (!c.isSpace() && !allowed.contains(c))
            return false;
    }
    return digit;
}

} // namespace

CsvWriter::CsvWriter(const WriterSetup &setup) : m_folder(setup.target) {}

void CsvWriter::page(const ExportedPage &page)
{
    if (!m_error.isEmpty())
        return;
    const PageGrid &grid = *page.grid;
    // Amounts of a finance page also as numbers, in a column after the page's
    // own for each column that holds any. Only a cell that is an amount gives
    // one: a label with a digit in it ("Job 1") stays text.
    const QLocale locale;
    const CellNumberReader reader(locale);
    QList<int> numberColumns;
    // The key column * rowCount + row is unique for each cell of the page.
    QHash<int, double> numbers; // by column * rows + row
    if (isFinance(page.kind)) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            bool any = false;
            for (int row = 0; row < grid.rowCount(); ++row) {
                // Covered cells and headings never give a number, so a heading in row 0 is free to
                // name the number column below it.
                if (grid.isCovered(column, row) || grid.kind(column, row) == CellKind::Heading)
                    continue;
                const QString text = withoutMarkup(grid.text(column, row)).trimmed();
                if (!isAmountText(text, locale))
                    continue;
                if (const auto value = reader.read(text)) {
                    numbers.insert(column * grid.rowCount() + row, *value);
                    any = true;
                }
            }
            if (any)
                numberColumns << column;
        }
    }
    // Trailing rows with no text in any uncovered cell are left out of the file.
    int lastRow = grid.rowCount() - 1;
    while (lastRow >= 0 && rowIsEmpty(grid, lastRow))
        --lastRow;
    QString out;
    for (int row = 0; row <= lastRow; ++row) {
        QStringList fields;
        for (int column = 0; column < grid.columnCount(); ++column)
            fields << (grid.isCovered(column, row) ? QString()
                                                   : csvField(withLineFeeds(cellPlainText(grid.text(column, row)))));
        for (int column : std::as_const(numberColumns)) {
            const auto found = numbers.constFind(column * grid.rowCount() + row);
            if (found != numbers.constEnd())
                fields << QString::number(*found, 'f', 2);
            else if (row == 0 && grid.kind(column, 0) == CellKind::Heading && !grid.text(column, 0).isEmpty())
                fields << csvField(cellPlainText(grid.text(column, 0)) + QStringLiteral(" (number)"));
            else
                fields << QString();
        }
        out += fields.join(u',') + QStringLiteral("\r\n");
    }
    QString name = QFileInfo(page.file).completeBaseName();
    QString unique = name;
    // Names are compared lower-cased, so a second page named "Budget" or "budget" is written as
    // "Budget (2)" or "budget (2)".
    for (int n = 2; m_names.contains(unique.toLower()); ++n)
        unique = QStringLiteral("%1 (%2)").arg(name).arg(n);
    m_names.insert(unique.toLower());
    const QString fileName = unique + QStringLiteral(".csv");
    QFile file(QDir(m_folder).filePath(fileName));
    const QByteArray bytes = out.toUtf8();
    // A short write, a failed flush or an error on close each stop the export with the file's
    // failure text; the name is listed only after all of them succeed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        m_error = writeFailureText(file);
        return;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        m_error = writeFailureText(file);
        return;
    }
    m_files << fileName;
}

bool CsvWriter::finish(QString &error)
{
    // The marker is written only when every page succeeded. It is given m_error, and whatever
    // m_error then holds is returned as error.
    if (m_error.isEmpty())
        writeExportMarker(m_folder, m_files, m_error);
    error = m_error;
    return m_error.isEmpty();
}

bool CsvWriter::rowIsEmpty(const PageGrid &grid, int row)
{
    for (int column = 0; column < grid.columnCount(); ++column)
        if (!grid.isCovered(column, row) && !grid.text(column, row).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace dayloom
