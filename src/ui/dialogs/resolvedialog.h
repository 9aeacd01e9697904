#pragma once

#include <session/pagemerge.h>

#include <QDialog>

class QLabel;
class QPushButton;
class QSplitter;
class QTableView;

namespace dayloom {

class DifferenceModel;
class PageTableModel;
class Session;

// Two versions of the page on show side by side, as pages: on the left the
// page as it will be saved, on the right a sync tool's conflict copy. The
// cells they fill differently are highlighted; for each the person keeps this
// page's text, takes the other's, or both. Save hands the merge back to the
// session, which saves it and moves the copy to the trash.
class ResolveDialog final : public QDialog {
    Q_OBJECT
public:
    ResolveDialog(Session &session, const QString &copy, QWidget *parent = nullptr);

    // Reads the copy; false (the session said why) when there is nothing to merge.
    bool read();
    const PageMerge &merge() const { return m_merge; }
    // The difference shown as current, -1 when the versions agree.
    int currentDifference() const { return m_current; }
    void showDifference(int index);
    void take(MergeTake take);

    // Highlights of the differing cells: still this page's text, the other's, both.
    static QColor keptColour() { return QColor(255, 224, 178); }
    static QColor otherColour() { return QColor(200, 230, 201); }
    static QColor bothColour() { return QColor(225, 205, 245); }
    // The difference on show.
    static QColor currentShade(const QColor &colour) { return colour.darker(118); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    // The colour of a cell of the result page (or of the other one).
    QColor highlight(int column, int row, bool result) const;
    void fitColumns();
    void refresh();
    // Both pages from their top-left corner, the difference on show brought into view.
    void showFromTheTop();

    Session &m_session;
    QString m_copy;
    PageMerge m_merge;
    int m_current = -1;
    QTableView *m_result = nullptr;
    QTableView *m_other = nullptr;
    QSplitter *m_splitter = nullptr;
    bool m_shown = false;
    PageTableModel *m_resultModel = nullptr;
    PageTableModel *m_otherModel = nullptr;
    DifferenceModel *m_resultShown = nullptr;
    DifferenceModel *m_otherShown = nullptr;
    QLabel *m_intro = nullptr;
    QLabel *m_position = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_takeThis = nullptr;
    QPushButton *m_takeOther = nullptr;
    QPushButton *m_takeBoth = nullptr;
};

} // namespace dayloom
