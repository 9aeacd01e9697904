/*
 * Runs exportAllToText with an ExportFeedback whose two callbacks drive the interface. The status
 * callback hides the dialog, drops the busy pointer and forwards the message to sbstatus. The
 * processed callback sets the wait pointer on its first call. At most every 50 ms it then posts
 * the "processed" text, shows the dialog once dialogDelayMs has passed, and pumps events. Its
 * return value tells the export whether Cancel is still unpressed.
 */
#include "exportallprogress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace dayloom {

namespace {
constexpr qint64 kUpdateEveryMs = 50; // the status line need not change for every file
} // namespace

ExportResult runExportAllWithProgress(QWidget *parent, const ExportRequest &request, Messages &messages,
                                      const std::function<void(const QString &)> &sbstatus, int dialogDelayMs)
{
    QProgressDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("dayloom::ExportAllProgress", "Export"));
    dialog.setLabelText(QCoreApplication::translate("dayloom::ExportAllProgress", "Exporting all plan files . . ."));
    dialog.setCancelButtonText(QCoreApplication::translate("dayloom::ExportAllProgress", "Cancel"));
    dialog.setRange(0, 0); // the number of files is not known beforehand
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.reset(); // a fresh QProgressDialog would otherwise show itself after its own delay
    dialog.hide();

    QElapsedTimer started;
    QElapsedTimer lastUpdate;
    bool busy = false;
    // The busy flag pairs the one setOverrideCursor with exactly one restore; a second call does
    // nothing.
    auto restoreCursor = [&busy] {
        if (busy)
            QApplication::restoreOverrideCursor();
        busy = false;
    };

    ExportFeedback feedback;
    feedback.status = [&](const QString &message) {
        dialog.hide();
        restoreCursor();
        if (sbstatus)
            sbstatus(message);
    };
    feedback.processed = [&](int processed) {
        if (!busy) {
            // The questions are answered; from here on the export works.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            busy = true;
            started.start();
        }
        // Calls at 0, 10 and 60 ms update the text at 0 and 60 ms only.
        if (!lastUpdate.isValid() || lastUpdate.elapsed() >= kUpdateEveryMs) {
            lastUpdate.start();
            const QString text = processedText(processed);
            if (sbstatus)
                sbstatus(text);
            // The delay counts from the first processed file, so time spent answering questions
            // does not bring the dialog up.
            if (!dialog.isVisible() && started.elapsed() >= dialogDelayMs)
                dialog.show();
            if (dialog.isVisible())
                dialog.setLabelText(text);
            // Pumping events lets the dialog paint and lets a Cancel click reach wasCanceled().
            QApplication::processEvents();
        }
        return !dialog.wasCanceled();
    };
    const ExportResult result = exportAllToText(request, messages, feedback);
    // The pointer is restored here as well, in case no status message came after the last file.
    restoreCursor();
    return result;
}

} // namespace dayloom
