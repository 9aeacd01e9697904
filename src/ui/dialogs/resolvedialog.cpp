/*
 * Lets the person merge a page with a sync tool's conflict copy. read() loads both versions into
 * m_merge through the session's conflicts. build() then makes two read-only table views over the
 * merge's result and other grids, each through a DifferenceModel that colours cells from
 * highlight(). m_current indexes the difference on show; showDifference, take and the Previous and
 * Next buttons move it, and each move recolours both pages and refreshes the labels and buttons.
 * Column widths are refitted from each viewport's width on every resize and show, and the first
 * show splits the pages equally and scrolls them to the top.
 */
#include "resolvedialog.h"

#include "optionsdialog.h"

#include <editing/rtf/rtf.h>
#include <pages/cellrules.h>
#include <pages/pagetablemodel.h>
#include <planner/helpers.h>
#include <planner/plaintext.h>
#include <planner/syncfiles.h>
#include <session/session.h>
#include <ui/grid/griddelegate.h>

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace dayloom {

// A page model with the differing cells coloured and their text as the tooltip (a long one cut), shown as plain text.
class DifferenceModel final : public QIdentityProxyModel {
public:
    using Colour = std::function<QColor(int column, int row)>;
    // Takes no ownership of page. The colour function decides per cell, and an invalid colour
    // means the cell agrees.
    DifferenceModel(PageTableModel *page, Colour colour, QObject *parent)
        : QIdentityProxyModel(parent), m_colour(std::move(colour))
    {
        setSourceModel(page);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only background and tooltip change, and only for cells the colour function marks; every
        // other role and cell reads as the page model gives it.
        if (role == Qt::BackgroundRole || role == Qt::ToolTipRole) {
            const QColor colour = m_colour(index.column(), index.row());
            if (colour.isValid()) {
                if (role == Qt::BackgroundRole)
                    return QBrush(colour);
                // The tooltip is the cell's edit text made plain and cut at 2000 by
                // shortForDisplay, so a long rich cell still shows as readable text.
                return plainToolTip(shortForDisplay(richCellPlainText(index.data(Qt::EditRole).toString()), 2000));
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
    // Read-only: choices are made with the dialog's buttons.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
    }
    // Marks the background of the whole grid as changed, so the view repaints every cell's shading
    // after m_current or a take moves.
    void recolour() { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole}); }

private:
    Colour m_colour;
};

namespace {

// A page drawn as the main grid draws it, for looking only.
QTableView *pageView(PageTableModel *page, DifferenceModel *shown, bool dailyDiaryMenu, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setModel(shown);
    auto *delegate = new GridDelegate(view);
    // Rich text is chosen per cell from the page kind and the daily diary menu option.
    delegate->setRichCellTest([page, dailyDiaryMenu](const QModelIndex &index) {
        return isRichTextCell(page->pageKind(), index.column(), index.row(), dailyDiaryMenu);
    });
    view->setItemDelegate(delegate);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The current difference is shaded by the model, not selected.
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(0);
    // Every row gets a fixed height of one line in the view's font.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(gridRowHeight(view->font(), 1, 1.0));
    // No horizontal scroll bar, because fitColumns makes the columns fill the viewport.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const PageGrid &grid = *page->grid();
    for (int column = 0; column < grid.columnCount(); ++column) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QSize span = grid.span(column, row);
            // The grid gives spans as width by height, in columns and rows, while setSpan takes
            // row, column, rows, columns. So a cell 2 wide and 1 high becomes setSpan(row, column,
            // 1, 2).
            if (span.width() > 1 || span.height() > 1)
                view->setSpan(row, column, span.height(), span.width());
        }
    }
    return view;
}

QString copyTitle(const QString &copy)
{
    const auto parsed = parseConflictCopyName(QFileInfo(copy).fileName());
    // A file name that does not parse as a conflict copy gets the plain title.
    if (!parsed)
        return ResolveDialog::tr("Conflict copy");
    const QLocale locale;
    // Date and time when the name holds a valid time, otherwise the date alone, both in the
    // locale's short form.
    const QString when = parsed->time.isValid()
                             ? locale.toString(QDateTime(parsed->date, parsed->time), QLocale::ShortFormat)
                             : locale.toString(parsed->date, QLocale::ShortFormat);
    // A copy that Dayloom itself kept is named as the version on disk. For other tools the origin,
    // when there is one, goes before the time.
    if (parsed->tool == SyncTool::Dayloom)
        return ResolveDialog::tr("Conflict copy (the version on disk, kept %1)").arg(when);
    if (parsed->origin.isEmpty())
        return ResolveDialog::tr("Conflict copy (%1)").arg(when);
    return ResolveDialog::tr("Conflict copy (from %1, %2)").arg(parsed->origin, when);
}

} // namespace

// Only the title is set here; the views and buttons come from read(). Until then m_result is null,
// which fitColumns and eventFilter check for.
ResolveDialog::ResolveDialog(Session &session, const QString &copy, QWidget *parent)
    : QDialog(parent), m_session(session), m_copy(copy)
{
    setObjectName(QStringLiteral("ResolveDialog"));
    setWindowTitle(plainWindowTitle(tr("Resolve conflict - %1").arg(QFileInfo(session.page().currentfile).fileName())));
}

bool ResolveDialog::read()
{
    // On failure nothing is built, m_current stays -1 and the caller gets false.
    if (!m_session.conflicts().readCopy(m_copy, m_merge))
        return false;
    build();
    // Starts at the first difference, or at -1 when the versions agree.
    showDifference(m_merge.differences().isEmpty() ? -1 : 0);
    // The keys go to the page, where the arrows look around; never to Save.
    m_result->setFocus();
    return true;
}

void ResolveDialog::build()
{
    const bool menu = m_session.options().dailydiarymenu;
    // The models only read the grids; every change goes through the merge.
    m_resultModel = new PageTableModel(const_cast<PageGrid *>(&m_merge.result()), this);
    m_otherModel = new PageTableModel(const_cast<PageGrid *>(&m_merge.other()), this);
    // Both models get the merge's page kind and the daily diary option, the same ones the
    // delegates' rich cell test uses.
    for (PageTableModel *model : {m_resultModel, m_otherModel})
        model->setPageKind(m_merge.kind(), menu);
    // Each DifferenceModel calls back into highlight() and says which page it covers, so the
    // colours follow m_current and each take.
    m_resultShown = new DifferenceModel(
        m_resultModel, [this](int column, int row) { return highlight(column, row, true); }, this);
    m_otherShown = new DifferenceModel(
        m_otherModel, [this](int column, int row) { return highlight(column, row, false); }, this);
    m_result = pageView(m_resultModel, m_resultShown, menu, this);
    m_result->setObjectName(QStringLiteral("resultPage"));
    m_other = pageView(m_otherModel, m_otherShown, menu, this);
    m_other->setObjectName(QStringLiteral("otherPage"));
    // A change that the result page's model reports repaints its shading.
    connect(m_resultModel, &QAbstractItemModel::dataChanged, m_resultShown, &DifferenceModel::recolour);

    // The two pages scroll together, row beside row.
    connect(m_result->verticalScrollBar(), &QScrollBar::valueChanged, m_other->verticalScrollBar(),
            &QScrollBar::setValue);
    // setValue with an unchanged value emits nothing, so the two connections do not call each
    // other forever.
    connect(m_other->verticalScrollBar(), &QScrollBar::valueChanged, m_result->verticalScrollBar(),
            &QScrollBar::setValue);
    for (QTableView *view : {m_result, m_other}) {
        // A click on a differing cell of either page makes that difference current; differenceAt
        // gives -1 for cells that agree, and those clicks are ignored.
        connect(view, &QTableView::clicked, this, [this](const QModelIndex &index) {
            const int difference = m_merge.differenceAt(index.column(), index.row());
            if (difference >= 0)
                showDifference(difference);
        });
    }

    const auto titled = [this](const QString &title, QTableView *view) {
        auto *pane = new QWidget(this);
        auto *layout = new QVBoxLayout(pane);
        layout->setContentsMargins(0, 0, 0, 0);
        // The copy's title names the device its file name gives.
        auto *label = new QLabel(pane);
        // For example, resultPageTitle for the left page.
        label->setObjectName(view->objectName() + QStringLiteral("Title"));
        label->setTextFormat(Qt::PlainText);
        label->setText(title);
        label->setBuddy(view);
        // A buddy label does not name a table for the screen reader; the title does.
        view->setAccessibleName(title);
        layout->addWidget(label);
        layout->addWidget(view, 1);
        return pane;
    };
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("pages"));
    splitter->addWidget(titled(tr("This page, as it will be saved"), m_result));
    splitter->addWidget(titled(copyTitle(m_copy), m_other));
    // Neither page can be pushed out of sight.
    splitter->setChildrenCollapsible(false);
    for (QTableView *view : {m_result, m_other}) {
        // Each view is at least 160 wide, so the uncollapsible splitter always keeps part of both
        // pages in sight.
        view->setMinimumWidth(160);
        // The columns follow the page's own width, which a scroll bar coming or going changes too.
        view->viewport()->installEventFilter(this);
    }
    m_splitter = splitter;

    m_intro = new QLabel(this);
    m_intro->setWordWrap(true);
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("differencePosition"));
    m_previous = new QPushButton(tr("&Previous"), this);
    m_next = new QPushButton(tr("&Next"), this);
    m_takeThis = new QPushButton(tr("Keep &this page's"), this);
    m_takeOther = new QPushButton(tr("Take the &other"), this);
    m_takeBoth = new QPushButton(tr("Take &both"), this);
    m_takeThis->setObjectName(QStringLiteral("takeThis"));
    m_takeOther->setObjectName(QStringLiteral("takeOther"));
    m_takeBoth->setObjectName(QStringLiteral("takeBoth"));
    // None of these buttons takes Enter by default, the same as Save below.
    for (QPushButton *button : {m_previous, m_next, m_takeThis, m_takeOther, m_takeBoth})
        button->setAutoDefault(false);
    // Previous and Next go through showDifference, which clamps the index, so a click at either
    // end stays in range.
    connect(m_previous, &QPushButton::clicked, this, [this] { showDifference(m_current - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showDifference(m_current + 1); });
    // Each choice records a take for the current difference in the merge.
    connect(m_takeThis, &QPushButton::clicked, this, [this] { take(MergeTake::This); });
    connect(m_takeOther, &QPushButton::clicked, this, [this] { take(MergeTake::Other); });
    connect(m_takeBoth, &QPushButton::clicked, this, [this] { take(MergeTake::Both); });

    auto *choices = new QHBoxLayout;
    choices->addWidget(m_position);
    choices->addWidget(m_previous);
    choices->addWidget(m_next);
    choices->addSpacing(24);
    choices->addWidget(m_takeThis);
    choices->addWidget(m_takeOther);
    choices->addWidget(m_takeBoth);
    choices->addStretch(1);
    // What the colours on the left say.
    //: The colour legend: a cell in this colour keeps this page's text (then: takes the other's, takes both).
    for (const auto &[colour, text] :
         {std::pair{keptColour(), tr("this page's")}, std::pair{otherColour(), tr("the other's")},
          std::pair{bothColour(), tr("both")}}) {
        // A legend swatch: the label filled with the colour, with black text so it reads on the
        // light colours.
        auto *sample = new QLabel(text, this);
        sample->setAutoFillBackground(true);
        sample->setContentsMargins(6, 2, 6, 2);
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::WindowText, Qt::black);
        sample->setPalette(palette);
        choices->addWidget(sample);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    // Enter in the dialog never saves by accident: Save is pressed, not defaulted.
    buttons->button(QDialogButtonBox::Save)->setText(tr("&Save"));
    buttons->button(QDialogButtonBox::Save)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addWidget(splitter, 1);
    layout->addLayout(choices);
    layout->addWidget(buttons);
    // Opens at 90% of the parent window's size, or at 1100 by 700 when there is no parent.
    if (QWidget *window = parentWidget() ? parentWidget()->window() : nullptr)
        resize(window->size() * 0.9);
    else
        resize(1100, 700);
}

QColor ResolveDialog::highlight(int column, int row, bool result) const
{
    // For a cell that is not a difference this returns an invalid colour, which DifferenceModel
    // reads as no highlight.
    const int index = m_merge.differenceAt(column, row);
    if (index < 0)
        return {};
    // The current difference is then darkened by currentShade, darker(118), which divides the
    // colour's value by 1.18: 255 becomes 216.
    QColor colour = keptColour();
    // The other page always shows the kept colour; the result page shows which version the take
    // puts into it.
    if (result && m_merge.differences()[index].take == MergeTake::Other)
        colour = otherColour();
    else if (result && m_merge.differences()[index].take == MergeTake::Both)
        colour = bothColour();
    // The difference on show a shade darker: a selection colour would hide what it keeps.
    return index == m_current ? currentShade(colour) : colour;
}

void ResolveDialog::showDifference(int index)
{
    const int count = int(m_merge.differences().size());
    // Clamped into range: with three differences, 5 becomes 2 and -1 becomes 0; with none, it is
    // -1 whatever is asked.
    m_current = count == 0 ? -1 : std::clamp(index, 0, count - 1);
    if (m_current >= 0) {
        const QPoint cell = m_merge.differences()[m_current].cell;
        for (QTableView *view : {m_result, m_other}) {
            const QModelIndex at = view->model()->index(cell.y(), cell.x());
            // With NoSelection this only moves the current index and draws no selection over the
            // shading.
            view->setCurrentIndex(at);
            // Before the window shows, the views have no size to scroll by: it opens at the top instead.
            if (m_shown)
                view->scrollTo(at);
        }
    }
    // Both pages are recoloured, because the shade of both the old and the new current cell
    // changes.
    for (DifferenceModel *shown : {m_resultShown, m_otherShown})
        shown->recolour();
    refresh();
}

void ResolveDialog::take(MergeTake take)
{
    // There is nothing to take when the versions agree.
    if (m_current < 0)
        return;
    // After the take, the next difference becomes current, but the last one stays current: with
    // three differences, a take at 2 stays at 2.
    m_merge.take(m_current, take);
    // On to the next cell still to decide, as a person works down the page.
    showDifference(m_current + 1 < m_merge.differences().size() ? m_current + 1 : m_current);
}

void ResolveDialog::refresh()
{
    const int count = int(m_merge.differences().size());
    if (count == 0) {
        m_intro->setText(tr("This page and its conflict copy hold the same text. Save keeps the page as it is "
                            "and moves the copy to the trash."));
        m_position->setText(tr("No differences"));
    } else {
        m_intro->setText(tr("The highlighted cells differ. For each, keep this page's text, take the other's, or "
                            "both; the page on the left shows the result. Save keeps it and moves the conflict "
                            "copy to the trash."));
        // Numbered from 1, so m_current 0 of 3 reads as Difference 1 of 3.
        m_position->setText(tr("Difference %1 of %2").arg(m_current + 1).arg(count));
    }
    // Example: with three differences and m_current at 2, Previous is on and Next is off; with
    // none, every step and choice button is off.
    m_previous->setEnabled(m_current > 0);
    m_next->setEnabled(m_current + 1 < count);
    for (QPushButton *button : {m_takeThis, m_takeOther, m_takeBoth})
        button->setEnabled(m_current >= 0);
}

void ResolveDialog::fitColumns()
{
    // There is nothing to fit before read() has built the views.
    if (!m_result)
        return;
    const std::pair<QTableView *, const PageGrid *> pages[] = {{m_result, &m_merge.result()},
                                                               {m_other, &m_merge.other()}};
    for (const auto &[view, grid] : pages) {
        // The grid gives its column widths for the viewport's current width, so the columns fill
        // the page without a horizontal bar.
        const QVector<int> widths = grid->columnWidths(view->viewport()->width());
        for (int column = 0; column < widths.size(); ++column)
            view->setColumnWidth(column, widths[column]);
    }
}

void ResolveDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Refitted after the base class has resized the dialog.
    fitColumns();
}

void ResolveDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only on the first show of a dialog that read() has built.
    if (m_splitter && !m_shown) {
        // The two pages side by side at equal widths.
        const int half = m_splitter->width() / 2;
        m_splitter->setSizes({half, m_splitter->width() - half});
        // From now on showDifference also scrolls the views.
        m_shown = true;
        // Once the layout has given the pages their sizes.
        QMetaObject::invokeMethod(this, &ResolveDialog::showFromTheTop, Qt::QueuedConnection);
    }
    // Every show refits, since the viewports may have changed size while the dialog was hidden.
    fitColumns();
}

void ResolveDialog::showFromTheTop()
{
    // Fitted again now that the layout has given the viewports their sizes.
    fitColumns();
    for (QTableView *view : {m_result, m_other}) {
        view->horizontalScrollBar()->setValue(0);
        view->verticalScrollBar()->setValue(0);
    }
    // Scrolled only when the difference lies below what the top of the page shows.
    if (m_current >= 0) {
        const QPoint cell = m_merge.differences()[m_current].cell;
        // Only the result page is scrolled; the vertical scroll bar connection brings the other
        // page along.
        m_result->scrollTo(m_result->model()->index(cell.y(), cell.x()));
    }
}

bool ResolveDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A scroll bar appearing or going changes a viewport's width without resizing the dialog, so
    // each viewport is watched itself.
    if (event->type() == QEvent::Resize && m_result &&
        (watched == m_result->viewport() || watched == m_other->viewport()))
        fitColumns();
    // The event goes on to the base filter in every case.
    return QDialog::eventFilter(watched, event);
}

} // namespace dayloom
