#pragma once

#include <QDialog>

#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace dayloom {

class PageRenderer;

// "Preview": the printed pages at full quality with "Previous", "Next", "Print" and "Close". It stays open after
// printing, so a page can go to several printers or files.
class PrintPreviewDialog final : public QDialog {
    Q_OBJECT
public:
    PrintPreviewDialog(QPrinter &printer, std::unique_ptr<PageRenderer> renderer, QWidget *parent = nullptr);
    ~PrintPreviewDialog() override;

    const PageRenderer &renderer() const { return *m_renderer; }
    QPrintPreviewWidget *preview() const { return m_preview; }
    int currentPage() const; // from 1

private:
    void paintRequested(QPrinter *printer);
    void printClicked();
    void updateButtons();

    QPrinter &m_printer;
    std::unique_ptr<PageRenderer> m_renderer;
    QPrintPreviewWidget *m_preview = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
};

} // namespace dayloom
