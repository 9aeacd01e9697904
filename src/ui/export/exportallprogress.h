#pragma once

#include <export/exportall.h>

#include <functional>

class QWidget;

namespace dayloom {

// The Tools export as the main window runs it: the busy pointer, "Processed N"
// in the status line, and a progress dialog with Cancel once the export has
// taken longer than `dialogDelayMs`. Questions and messages go through `messages`.
ExportResult runExportAllWithProgress(QWidget *parent, const ExportRequest &request, Messages &messages,
                                      const std::function<void(const QString &)> &sbstatus, int dialogDelayMs = 500);

} // namespace dayloom
