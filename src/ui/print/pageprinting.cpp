/*
 * Runs printing in two steps. First the print settings dialog, read from and written back to the
 * settings file. Then the preview, built around a PageRenderer for the grid. One QPrinter, made on
 * first use, serves the preview and setUpPrinter, so a printer chosen there carries over to later
 * printouts.
 */
#include "pageprinting.h"

#include "printpreviewdialog.h"
#include "printsettingsdialog.h"

#include <pages/pagegrid.h>
#include <print/pagerenderer.h>

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace dayloom {

PagePrinting::PagePrinting(QObject *parent) : QObject(parent), m_settingsPath(printSettingsPath()) {}

PagePrinting::~PagePrinting() = default;

QPrinter &PagePrinting::printer()
{
    // Made on first use: finding the printers loads the print system, which
    // start-up does not need.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The settings' margins are drawn by the renderer; the printer adds none of its own.
        m_printer->setFullPage(true);
    }
    return *m_printer;
}

void PagePrinting::print(QWidget *mainWindow, const PageGrid &grid, const PageRenderOptions &options)
{
    // Read again on every printout, so a new settings path or an edited file takes effect at once.
    PrintSettings settings = readPrintSettings(m_settingsPath);
    {
        // Tells the dialog what this page has, so that settings for heading rows or a title it
        // lacks are not offered.
        PrintedPage page;
        page.headingRows = grid.fixedRows() > 0;
        page.title = !options.title.isEmpty();
        PrintSettingsDialog dialog(settings, options.title, mainWindow, page);
        // On Cancel the settings stay as read and nothing is written; the preview still follows
        // with them.
        if (dialog.exec() == QDialog::Accepted) {
            settings = dialog.settings();
            writePrintSettings(settings, m_settingsPath);
        }
    }
    // Orientation is set on the shared printer each time, replacing whatever the previous printout
    // or Printer Setup left there.
    printer().setPageOrientation(settings.orientation == PrintOrientation::Landscape ? QPageLayout::Landscape
                                                                                     : QPageLayout::Portrait);
    printer().setDocName(options.title);
    // The preview takes the renderer; the printer stays owned here, and it outlives the dialog,
    // which ends with this call.
    PrintPreviewDialog preview(printer(), std::make_unique<PageRenderer>(grid, settings, options), mainWindow);
    preview.resize(400, 600);
    if (mainWindow) {
        const QRect frame = mainWindow->frameGeometry();
        // Places the preview 50 pixels right and down from the main window's frame corner.
        preview.move(frame.left() + 50, frame.top() + 50);
    }
    // Emitted before exec while the dialog exists; the pointer is no good once print() returns.
    emit previewOpened(&preview);
    preview.exec();
}

void PagePrinting::setUpPrinter(QWidget *parent)
{
    QPrintDialog dialog(&printer(), parent);
    dialog.setWindowTitle(tr("Printer Setup"));
    // setOptions replaces every option, so only the page-size option is left on.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // Choosing a printer prints nothing here.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        // When the dialog has no button box to find, its button keeps its own text.
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
    }
    dialog.exec();
}

} // namespace dayloom
