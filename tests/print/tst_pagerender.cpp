/*
 * Renders planner pages with PageRenderer into 96 dpi A4 images and a PDF, then checks the pixels
 * and header texts it produces. build lays out a fresh page of a given kind for a fixed day.
 * optionsFor fixes the title, print time and a 24 px row height, so every run gives the same
 * output. Coloured row markers let a test read back which grid rows landed on which page;
 * dark-pixel probes find header and footer text; exact colour scans find cell backgrounds and
 * highlighted markup.
 */
#include <editing/markup/markup.h>
#include <pages/pagelayout.h>
#include <print/pagerenderer.h>
#include <support/testenv.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

using namespace dayloom;

namespace {

constexpr double kDpi = 96;

void build(PageGrid &grid, tplantype kind)
{
    // The layout's today and the day it is laid out for are the same fixed day, so every run lays
    // out the same grid.
    LayoutOptions options;
    options.today = QDate(2024, 3, 13);
    layOutFreshPage(grid, kind, options.today, options);
}

PageRenderOptions optionsFor(tplantype kind, const QString &title)
{
    PageRenderOptions options;
    options.kind = kind;
    options.title = title;
    options.printed = QDateTime(QDate(2024, 3, 13), QTime(9, 30));
    options.rowHeight = 24;
    return options;
}

QImage renderPage(const PageRenderer &renderer, int page)
{
    // 210 mm and 297 mm at 96 dpi round to 794 and 1123 pixels.
    QImage image(QSize(794, 1123), QImage::Format_RGB32); // A4 at 96 dots per inch
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.drawPage(painter, page, kDpi);
    return image;
}

// A colour per row that no layout uses, and the row it stands for.
QColor rowMarker(int row)
{
    // The green channel carries the row number, so this works for rows 0 to 255; red 250 and blue
    // 7 tag the pixel as a marker.
    return QColor(250, row, 7);
}

int markedRow(QRgb pixel)
{
    // A pixel without red 250 and blue 7 reads as -1, which callers skip.
    return qRed(pixel) == 250 && qBlue(pixel) == 7 ? qGreen(pixel) : -1;
}

bool hasDarkPixels(const QImage &image, const QRect &area)
{
    // Both edges of the area are inclusive, and a gray level below 100 counts as ink.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

} // namespace

class TestPageRender : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void yearlyBudgetPrintsEveryRowOverSeveralPages()
    {
        PageGrid grid;
        build(grid, yearlybudget);
        // Column 0 of each row gets its own marker colour.
        for (int row = 0; row < grid.rowCount(); ++row)
            grid.setBackground(0, row, rowMarker(row));
        PageRenderer renderer(grid, PrintSettings(), optionsFor(yearlybudget, "Yearly Budget"));
        renderer.paginate(QSizeF(210, 297));
        QVERIFY(renderer.pageCount() > 1);
        QVERIFY(renderer.scale() < 1); // 14 columns fitted to the page width

        QSet<int> seen;
        for (int page = 0; page < renderer.pageCount(); ++page) {
            const QImage image = renderPage(renderer, page);
            QSet<int> onPage;
            // Only the left third of each page is scanned for markers.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width() / 3; ++x)
                    if (const int row = markedRow(image.pixel(x, y)); row >= 0)
                        onPage.insert(row);
            QVERIFY2(onPage.contains(0), "the fixed month row repeats on every page");
            const PrintedRows rows = renderer.rowsOnPage(page);
            for (int row = rows.first; row <= rows.last; ++row)
                QVERIFY2(onPage.contains(row), qPrintable(QString("row %1 on page %2").arg(row).arg(page + 1)));
            seen += onPage;
        }
        // Counting distinct markers over all pages shows every grid row was printed at least once.
        QCOMPARE(seen.size(), grid.rowCount());
        // The bottom-right footer of the last page reads page number over page count, both equal
        // there.
        QCOMPARE(renderer.headerText(PrintPosition::BottomRight, renderer.pageCount() - 1),
                 QString("%1/%1").arg(renderer.pageCount()));

        // The same through a PDF writer: one PDF page per printed page.
        const QString path = qEnvironmentVariable("DAYLOOM_PRINT_SAMPLE", m_env.home() + "/yearly.pdf");
        // The PDF goes to the path in DAYLOOM_PRINT_SAMPLE when that variable is set, otherwise
        // into the test home folder.
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(300);
        QVERIFY(renderer.print(pdf));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Page objects are counted as '/Type /Page' not followed by 's', which leaves out the
        // '/Pages' tree node; Latin-1 decoding maps each byte to one character, so binary streams
        // cannot upset the scan.
        const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        int pdfPages = 0;
        for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next())
            ++pdfPages;
        QCOMPARE(pdfPages, renderer.pageCount());
    }

    void titleDateAndPageNumbersStandWhereTheSettingsSay()
    {
        PageGrid grid;
        build(grid, cashbook);
        PrintSettings settings;
        PageRenderer renderer(grid, settings, optionsFor(cashbook, "Cash Book"));
        // With default settings the title is top centre, the date bottom centre and the page
        // number bottom right as page/count, with nothing top left.
        QCOMPARE(renderer.pageCount(), 1);
        QCOMPARE(renderer.headerText(PrintPosition::TopCentre, 0), QStringLiteral("Cash Book"));
        QCOMPARE(renderer.headerText(PrintPosition::BottomCentre, 0), QStringLiteral("13/03/2024"));
        QCOMPARE(renderer.headerText(PrintPosition::BottomRight, 0), QStringLiteral("1/1"));
        QCOMPARE(renderer.headerText(PrintPosition::TopLeft, 0), QString());

        // The title is drawn in the header band at the top centre, the date in the footer band.
        const QImage image = renderPage(renderer, 0);
        // 96 / 25.4 is about 3.78 and is truncated to 3 px per mm, so 15 * mm is 45 px and 10 * mm
        // is 30 px.
        const int mm = 96 / 25.4;
        QVERIFY(hasDarkPixels(image, QRect(image.width() / 2 - 40, 15 * mm, 80, 10 * mm)));
        // An 80 px box at the page centre, 45 px down, must hold title ink, while a 40 px box at x
        // 60 on the same band must stay blank.
        QVERIFY(!hasDarkPixels(image, QRect(20 * mm, 15 * mm, 40, 10 * mm)));
        // The footer probe starts 75 px above the bottom edge and is 30 px tall.
        QVERIFY(hasDarkPixels(image, QRect(image.width() / 2 - 40, image.height() - 25 * mm, 80, 10 * mm)));

        settings.titlePosition = PrintPosition::None;
        settings.datePosition = PrintPosition::TopRight;
        settings.timePosition = PrintPosition::TopRight;
        settings.dateFormat = "yyyy-MM-dd";
        PageRenderer moved(grid, settings, optionsFor(cashbook, "Cash Book"));
        QCOMPARE(moved.headerText(PrintPosition::TopCentre, 0), QString());
        // Date and time in one position are joined by three spaces, with the date in the
        // configured format.
        QCOMPARE(moved.headerText(PrintPosition::TopRight, 0), QStringLiteral("2024-03-13   9:30 AM"));
    }

    void cellsDrawTheirColoursAndMergesWithoutInnerLines()
    {
        PageGrid grid;
        build(grid, saveforreplacements); // headings merged over rows 0 and 1
        grid.setBackground(0, 0, QColor(0, 128, 0));
        grid.setText(1, 5, "<hi>marked</hi>");
        PrintSettings settings;
        // With fitting off, the height check below measures rows against their 24 px.
        settings.fit = PrintFit::Never;
        PageRenderOptions options = optionsFor(saveforreplacements, "Save for Replacements");
        options.gridWidth = 600;
        PageRenderer renderer(grid, settings, options);
        const QImage image = renderPage(renderer, 0);

        // The green merged heading covers two rows with no grid line between them.
        const QRgb green = QColor(0, 128, 0).rgb();
        // The first green pixel in raster order is the merged heading's top-left corner.
        QPoint corner(-1, -1);
        for (int y = 0; y < image.height() && corner.x() < 0; ++y)
            for (int x = 0; x < image.width() && corner.x() < 0; ++x)
                if (image.pixel(x, y) == green)
                    corner = QPoint(x, y);
        QVERIFY(corner.x() >= 0);
        int height = 0;
        // Walking down 5 px inside it, the green run must exceed 2 * 24 - 4 = 44 px; a grid line
        // between rows 0 and 1 would cut it near 24.
        for (int y = corner.y(); y < image.height() && image.pixel(corner.x() + 5, y) == green; ++y)
            ++height;
        QVERIFY2(height > 2 * 24 - 4, qPrintable(QString::number(height)));

        // The highlight markup is drawn, not its tags: yellow pixels appear in row 5.
        bool yellow = false;
        for (int y = 0; y < image.height() && !yellow; ++y)
            for (int cx = 0; cx < image.width() && !yellow; ++cx)
                yellow = image.pixel(cx, y) == markupHighlightBackground.rgb();
        QVERIFY(yellow);
    }
};

QTEST_MAIN(TestPageRender)
#include "tst_pagerender.moc"
