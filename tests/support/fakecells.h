#pragma once

#include <editing/markup/cellmarkup.h>

#include <QList>
#include <QPoint>
#include <QStringList>

namespace dayloom::test {

// A small grid of cell texts for the whole-cell commands; rows of texts, some cells marked as not formattable.
class FakeCells final : public CellTexts {
public:
    explicit FakeCells(QList<QStringList> rows, QList<QPoint> locked = {}) : m_rows(std::move(rows)), m_locked(locked)
    {
    }

    QString cellText(int column, int row) const override { return m_rows.at(row).at(column); }
    void setCellText(int column, int row, const QString &text) override { m_rows[row][column] = text; }
    bool isEditable(int column, int row) const override { return !m_locked.contains(QPoint(column, row)); }

    const QList<QStringList> &rows() const { return m_rows; }

private:
    QList<QStringList> m_rows;
    QList<QPoint> m_locked;
};

} // namespace dayloom::test
