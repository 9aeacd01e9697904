#pragma once

#include "pagewriter.h"

#include <QSet>

namespace dayloom {

// CSV: a folder of one file per page, with a marker written last; amounts of a
// finance page also as numbers, in columns of their own.
class CsvWriter final : public PageWriter {
public:
    explicit CsvWriter(const WriterSetup &setup);

    void page(const ExportedPage &page) override;
    // The marker last: a folder without it is no finished export.
    bool finish(QString &error) override;

private:
    static bool rowIsEmpty(const PageGrid &grid, int row);

    QString m_folder;
    QSet<QString> m_names;
    QStringList m_files;
};

} // namespace dayloom
