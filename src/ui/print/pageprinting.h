#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace dayloom {

class PageGrid;
class PrintPreviewDialog;
struct PageRenderOptions;

// File / "&Print" and File / "Printer Setup". Keeps the printer chosen in "Printer Setup" for every later
// printout, and the print settings in "Print settings.ini".
class PagePrinting final : public QObject {
    Q_OBJECT
public:
    explicit PagePrinting(QObject *parent = nullptr);
    ~PagePrinting() override;

    // The print settings dialog (its confirmed values are kept), then the preview of the page, whether the
    // settings were confirmed or not. `options.title` is the title of the page on show.
    void print(QWidget *mainWindow, const PageGrid &grid, const PageRenderOptions &options);

    // The platform's printer set-up; the chosen printer serves the following printouts.
    void setUpPrinter(QWidget *parent);

    QPrinter &printer();
    QString settingsPath() const { return m_settingsPath; }
    void setSettingsPath(const QString &path) { m_settingsPath = path; }

signals:
    // The preview is about to show (tests and the main window may look at it).
    void previewOpened(PrintPreviewDialog *preview);

private:
    std::unique_ptr<QPrinter> m_printer;
    QString m_settingsPath;
};

} // namespace dayloom
