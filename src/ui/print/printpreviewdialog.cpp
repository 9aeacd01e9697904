/*
 * Shows the renderer's pages in a QPrintPreviewWidget. The widget asks for drawing through
 * paintRequested(), which passes its printer to the renderer, and announces every new preview so
 * updateButtons() can match the page buttons to it. Print opens the print dialog on the shared
 * printer, prints with the same renderer and rebuilds the preview. The dialog owns the renderer
 * but only refers to the printer, which must outlive it.
 */
#include "printpreviewdialog.h"

#include <print/pagerenderer.h>

#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace dayloom {

PrintPreviewDialog::PrintPreviewDialog(QPrinter &printer, std::unique_ptr<PageRenderer> renderer, QWidget *parent)
    : QDialog(parent), m_printer(printer), m_renderer(std::move(renderer))
{
    setObjectName(QStringLiteral("previewdialog"));
    setWindowTitle(tr("Preview"));
    // The widget draws for the caller's printer, so the preview has the paper and orientation of
    // the printout.
    m_preview = new QPrintPreviewWidget(&m_printer, this);
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_preview->setZoomMode(QPrintPreviewWidget::FitInView);
    // Every redraw, including the one updatePreview() causes, comes back through paintRequested().
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewDialog::paintRequested);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewDialog::updateButtons);

    m_previous = new QPushButton(tr("Previous"), this);
    m_previous->setObjectName(QStringLiteral("previous"));
    m_next = new QPushButton(tr("Next"), this);
    m_next->setObjectName(QStringLiteral("next"));
    auto *print = new QPushButton(tr("Print"), this);
    print->setObjectName(QStringLiteral("print"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    for (QPushButton *button : {m_previous, m_next, print, close})
        button->setAutoDefault(false);
    // Pages count from 1; updateButtons() enables each button only where its step stays between 1
    // and the page count.
    connect(m_previous, &QPushButton::clicked, this, [this] { m_preview->setCurrentPage(currentPage() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { m_preview->setCurrentPage(currentPage() + 1); });
    connect(print, &QPushButton::clicked, this, &PrintPreviewDialog::printClicked);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    // Stretch 1 gives the preview all the height the button row does not need.
    layout->addWidget(m_preview, 1);
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

int PrintPreviewDialog::currentPage() const
{
    return m_preview->currentPage();
}

void PrintPreviewDialog::paintRequested(QPrinter *printer)
{
    // The renderer draws every page; the widget collects them as its preview.
    m_renderer->print(*printer);
}

void PrintPreviewDialog::updateButtons()
{
    // With 3 pages: on page 1 Previous is off and Next on, on page 3 the reverse; with a single
    // page both are off.
    m_previous->setEnabled(currentPage() > 1);
    m_next->setEnabled(currentPage() < m_preview->pageCount());
}

void PrintPreviewDialog::printClicked()
{
    QPrintDialog dialog(&m_printer, this);
    // The renderer always prints every page, so the page-range choice is hidden.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Cancelling prints nothing and leaves the preview as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_renderer->print(m_printer);
    // The printer may have changed paper or orientation: show what was printed.
    m_preview->updatePreview();
}

} // namespace dayloom
