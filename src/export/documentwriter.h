#pragma once

#include "pagewriter.h"

#include <QFile>
#include <QList>
#include <QPoint>

namespace dayloom {

// A writer of one document file, which ends with `ending`. The first failed
// write is kept as the error; nothing more is written after it.
class DocumentWriter : public PageWriter {
public:
    DocumentWriter(const WriterSetup &setup, QString ending);

    bool finish(QString &error) override;

protected:
    void write(const QString &text);

    // A tall area of a page to write in (the diary, the notes): an editable merge
    // over several rows, or a cell of rich text.
    // Documents show such areas as paragraphs under the page's table.
    static bool isTextArea(const PageGrid &grid, int column, int row);
    // The text areas of a page that hold text, top to bottom.
    static QList<QPoint> textAreas(const PageGrid &grid);
    // The title of a text area: the heading just above it, else "Notes".
    static QString areaTitle(const PageGrid &grid, int column, int row);
    // "dailydiary 2024-03-13.txt (picture 2: 30000 x 30000 pixels, too large to read)"
    static QString pictureName(const QString &pageFile, int number, const QString &why);

private:
    QFile m_file;
    QString m_ending;
};

} // namespace dayloom
