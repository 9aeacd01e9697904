#include "findwindow.h"

#include <planner/filenaming.h>
#include <planner/messages.h>
#include <planner/plaintext.h>
#include <planner/syncfiles.h>
#include <planner/windowplacement.h>
#include <search/filesearchthread.h>
#include <search/findsnippet.h>
#include <ui/platform/announcement.h>
#include <ui/platform/focusring.h>
#include <ui/platform/panelcycle.h>

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace dayloom {

namespace {

constexpr int kHistorySize = 8;
constexpr int kSortEvery = 20;
// With snippets the file's columns take this part of the width, and the snippets the rest.
constexpr double kFileColumnsPart = 0.55;
enum Column { NameColumn, FolderColumn, SizeColumn, ModifiedColumn, FoundColumn, ColumnCount };
// The snippet's hit within the Found column's text, and the number of hits.
enum SnippetRole { HitStartRole = Qt::UserRole + 1, HitLengthRole, HitCountRole };

QString hitsText(int hits)
{
    //: How often the text stands in a found file.
    return FindWindow::tr("%n hit(s)", nullptr, hits);
}

// The Found column: the line around the first hit, the hit in bold, then the
// number of hits, dimmed.
class SnippetDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        if (text.isEmpty())
            return;
        const qsizetype start = index.data(HitStartRole).toLongLong();
        const qsizetype length = index.data(HitLengthRole).toLongLong();
        const QString html = text.left(start).toHtmlEscaped() + QStringLiteral("<b>") +
                             text.mid(start, length).toHtmlEscaped() + QStringLiteral("</b>") +
                             text.mid(start + length).toHtmlEscaped() +
                             QStringLiteral(" &nbsp;<span style=\"color:%1\">")
                                 .arg(option.palette.color(QPalette::PlaceholderText).name()) +
                             hitsText(index.data(HitCountRole).toInt()) + QStringLiteral("</span>");
        QTextDocument doc;
        doc.setDefaultFont(item.font);
        doc.setDocumentMargin(0);
        doc.setHtml(html);
        QAbstractTextDocumentLayout::PaintContext context;
        const bool selected = option.state & QStyle::State_Selected;
        context.palette.setColor(QPalette::Text,
                                 option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect area = option.rect.adjusted(4, 0, -2, 0);
        painter->save();
        painter->setClipRect(area);
        painter->translate(area.left(), area.top() + (area.height() - doc.size().height()) / 2);
        doc.documentLayout()->draw(painter, context);
        painter->restore();
    }
};

// Sorts by the value in Qt::UserRole when it has one (sizes as numbers, times
// as times), else by the text ignoring case.
class SortItem final : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem &other) const override
    {
        const QVariant key = data(Qt::UserRole);
        const QVariant otherKey = other.data(Qt::UserRole);
        if (key.isValid() && otherKey.isValid())
            return QVariant::compare(key, otherKey) == QPartialOrdering::Less;
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

FindWindow::FindWindow(FindWindowHost &host, QWidget *mainWindow) : QDialog(mainWindow), m_host(host)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(tr("Find"));
    setSizeGripEnabled(true);

    m_edtString = new QComboBox(this);
    m_edtString->setObjectName(QStringLiteral("edtString"));
    m_edtString->setEditable(true);
    m_edtString->setInsertPolicy(QComboBox::NoInsert); // the history is kept by Start
    m_edtString->setMaxVisibleItems(kHistorySize);
    m_edtString->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *searchLabel = new QLabel(tr("Search &for:"), this);
    searchLabel->setBuddy(m_edtString);
    // The screen reader meets the combo box's text field as a control of its own.
    m_edtString->lineEdit()->setAccessibleName(tr("Search for"));
    m_ignoreAccents = new QCheckBox(tr("Ignore &accents"), this);
    m_ignoreAccents->setObjectName(QStringLiteral("ignoreaccentscb"));
    m_ignoreAccents->setToolTip(tr("Letters match by their base letter: \"cafe\" finds \"Café\""));

    m_startbutton = new QPushButton(tr("&Start"), this);
    m_startbutton->setObjectName(QStringLiteral("startbutton"));
    m_startbutton->setDefault(true);
    m_helpbutton = new QPushButton(tr("&Help"), this);
    m_helpbutton->setObjectName(QStringLiteral("helpbutton"));
    m_helpbutton->setAutoDefault(false);
    m_closebutton = new QPushButton(tr("&Close"), this);
    m_closebutton->setObjectName(QStringLiteral("closebutton"));
    m_closebutton->setAutoDefault(false);

    m_lblCurrent = new QLabel(this);
    m_lblCurrent->setObjectName(QStringLiteral("lblCurrent"));
    m_lblCurrent->setTextFormat(Qt::PlainText);
    m_lblCurrent->setMinimumWidth(1);
    m_filesfoundlabel = new QLabel(this);
    m_filesfoundlabel->setObjectName(QStringLiteral("filesfoundlabel"));

    m_sg = new QTableWidget(1, ColumnCount, this);
    m_sg->setObjectName(QStringLiteral("sg"));
    m_sg->setAccessibleName(tr("Results"));
    m_sg->viewport()->installEventFilter(this);
    m_sg->installEventFilter(this);
    m_sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sg->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sg->verticalHeader()->hide();
    m_sg->setWordWrap(false);
    // A name too long for the list keeps its start and its date at the end.
    m_sg->setTextElideMode(Qt::ElideMiddle);
    m_sg->horizontalHeader()->setSortIndicatorShown(true);
    m_sg->horizontalHeader()->setSectionsClickable(true);
    m_sg->horizontalHeader()->setStretchLastSection(false);
    m_sg->setItemDelegateForColumn(FoundColumn, new SnippetDelegate(m_sg));
    // A row is one result: Tab leaves the list instead of walking its cells.
    m_sg->setTabKeyNavigation(false);
    new FocusRing(m_sg);
    fillheadings();

    m_sb = new QStatusBar(this);
    m_sb->setObjectName(QStringLiteral("sb"));
    m_sb->setSizeGripEnabled(false);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_edtString, 1);
    searchRow->addWidget(m_ignoreAccents);
    searchRow->addWidget(m_startbutton);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_filesfoundlabel, 1);
    buttonRow->addWidget(m_helpbutton);
    buttonRow->addWidget(m_closebutton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_lblCurrent);
    layout->addWidget(m_sg, 1);
    layout->addLayout(buttonRow);
    layout->addWidget(m_sb);

    connect(m_startbutton, &QPushButton::clicked, this, &FindWindow::startSearch);
    connect(m_helpbutton, &QPushButton::clicked, this, [this] { m_host.showHelpTopic(QStringLiteral("Search")); });
    connect(m_closebutton, &QPushButton::clicked, this, &FindWindow::close);
    connect(m_sg, &QTableWidget::cellClicked, this, &FindWindow::openResult);
    connect(m_sg->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { m_sg->sortItems(section, m_sg->horizontalHeader()->sortIndicatorOrder()); });

    // F6: the search fields, then the results.
    auto *panels = new PanelCycle(this);
    panels->setPanels({{m_edtString, m_ignoreAccents, m_startbutton}, {m_sg}});

    // Narrow enough on a small screen to leave room for the main window beside it.
    QSize designed(900, 420);
    if (const QScreen *screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen())
        designed = designed.boundedTo(QSize(screen->availableSize().width() * 3 / 5, screen->availableSize().height() * 4 / 5));
    resize(designed);
    placeWindow(mainWindow);
    m_edtString->setFocus();
}

FindWindow::~FindWindow()
{
    // The thread may still be winding down; it deletes itself when it ends.
    if (m_thread)
        m_thread->Stop();
}

void FindWindow::placeWindow(QWidget *mainWindow)
{
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    // Where the person left it, unless the screens have changed under that place.
    if (const auto saved = readWindowPlace(placeGroup()); saved && reachableOnScreens(*saved, screens)) {
        resize(saved->size());
        move(saved->topLeft());
        return;
    }
    // Beside the main window, so the page a result opens stays in sight.
    if (!mainWindow)
        return;
    // Narrower rather than over the page, down to what still lists a result readably.
    const QSize frame = frameSize() - size();
    const int least = std::max(480, minimumSizeHint().width()) + frame.width();
    const QRect place = placeBesideMainWindow(frameSize(), mainWindow->frameGeometry(), screens, least);
    resize(place.size() - frame);
    move(place.topLeft());
}

void FindWindow::fillheadings()
{
    //: The results' column headings: the file's name, its folder, size and time, and the line around the first hit.
    m_sg->setHorizontalHeaderLabels({tr("Name"), tr("In Folder"), tr("Size"), tr("Modified"), tr("Found")});
    m_sg->horizontalHeaderItem(SizeColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FindWindow::addToHistory(const QString &text)
{
    // The list compares ignoring case, as a history of typed texts should.
    if (m_edtString->findText(text, Qt::MatchFixedString) >= 0 || text.trimmed().isEmpty())
        return;
    while (m_edtString->count() >= kHistorySize)
        m_edtString->removeItem(m_edtString->count() - 1);
    m_edtString->insertItem(0, text);
    m_edtString->setCurrentIndex(0);
}

void FindWindow::startSearch()
{
    if (m_running) {
        m_cancelled = true;
        if (m_thread)
            m_thread->Stop();
        return;
    }
    const QString text = m_edtString->currentText();
    addToHistory(text);
    m_edtString->setEditText(text);

    m_sg->clearContents();
    m_sg->setRowCount(1);
    fillheadings();
    m_filesfoundlabel->clear();
    m_hits = 0;
    m_nameWidth = 0;
    m_searched.strtofind = text;
    m_searched.pathname = m_host.planFolder();
    m_searched.ignoreaccents = m_ignoreAccents->isChecked();
    const tfilesearchsettings &settings = m_searched;
    adjustcolumns();

    setCursor(Qt::BusyCursor);
    m_sb->showMessage(QLatin1Char(' ') + tr("Searching . . ."));
    m_thread = new tfsearch(settings);
    if (!text.isEmpty()) {
        // Each found page is read once more, on the search's thread, for where the text stands in it.
        m_thread->setHitDetail([finder = TextFinder(text, settings.ignoreaccents)](FileSearchHit &hit) {
            hit.snippet = findSnippet(hit.fullPath(), finder);
        });
    }
    connect(m_thread, &tfsearch::progressed, this, &FindWindow::searchProgressed);
    connect(m_thread, &tfsearch::searchDone, this, &FindWindow::WMSearchDone);
    m_running = true;
    m_cancelled = false;
    m_startbutton->setText(tr("&Stop"));
    m_lblCurrent->setText(tr("Searching . . ."));
    m_lblCurrent->repaint();
    m_thread->start();
}

void FindWindow::searchProgressed(const QString &caption, const QList<FileSearchHit> &hits)
{
    if (!m_running)
        return;
    m_lblCurrent->setText(caption);
    const qint64 before = m_hits;
    for (const FileSearchHit &hit : hits)
        FileScannerUpdate(hit);
    // Rows are kept in name order every 20th hit; hits come in batches and the
    // grid is only seen between them, so one sort per batch that passed a 20th will do.
    if (m_hits / kSortEvery != before / kSortEvery)
        sortByName();
    m_filesfoundlabel->setText(filesFoundText(m_sg->rowCount()));
}

void FindWindow::FileScannerUpdate(const FileSearchHit &hit)
{
    ++m_hits;
    if (m_hits > 1)
        m_sg->insertRow(m_sg->rowCount());
    const int row = m_sg->rowCount() - 1;
    auto *name = new SortItem(hit.currfname);
    // A sync tool's conflict copy is listed with its hits, told apart from the page it copies.
    if (const auto copy = parseConflictCopyName(hit.currfname)) {
        QFont italic = name->font();
        italic.setItalic(true);
        name->setFont(italic);
        //: %1: the name of the page's file that a sync tool copied.
        name->setToolTip(plainToolTip(tr("A conflict copy of %1").arg(copy->originalName)));
    }
    m_sg->setItem(row, NameColumn, name);
    m_nameWidth = std::max(m_nameWidth, m_sg->sizeHintForIndex(m_sg->indexFromItem(name)).width());
    m_sg->setItem(row, FolderColumn, new SortItem(hit.currpath));
    auto *size = new SortItem(QString::number(hit.fsize));
    size->setData(Qt::UserRole, hit.fsize);
    size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_sg->setItem(row, SizeColumn, size);
    auto *modified = new SortItem(hit.time.toString(QStringLiteral("yyyy-MM-dd ")) + longTimeText(hit.time.time()));
    modified->setData(Qt::UserRole, hit.time);
    m_sg->setItem(row, ModifiedColumn, modified);
    if (hit.snippet.isValid()) {
        auto *found = new SortItem(hit.snippet.text);
        found->setData(HitStartRole, hit.snippet.hitStart);
        found->setData(HitLengthRole, hit.snippet.hitLength);
        found->setData(HitCountRole, hit.snippet.hits);
        found->setData(Qt::UserRole, hit.snippet.hits);
        found->setToolTip(plainToolTip(hit.snippet.text + QStringLiteral(" (") + hitsText(hit.snippet.hits) + u')'));
        m_sg->setItem(row, FoundColumn, found);
    }
    if (m_hits == 1)
        adjustcolumns();
}

void FindWindow::WMSearchDone(qint64 tooLarge)
{
    m_running = false;
    m_thread = nullptr;
    m_startbutton->setText(tr("&Start"));
    m_lblCurrent->clear();
    QString status = m_cancelled ? tr("- Search cancelled -") : tr("- Search completed -");
    // Files that cannot be plan files are passed over; saying so keeps a missing hit explained.
    if (tooLarge > 0)
        status += u' ' + tooLargeFilesText(tooLarge);
    m_sb->showMessage(status);
    sortByName();
    announce(m_filesfoundlabel, matchingFilesText(m_hits));
    adjustcolumns();
    // The results take the keys, their first row current, so Enter opens it; none found, the text is typed again.
    if (m_hits > 0) {
        m_sg->setCurrentCell(0, NameColumn);
        m_sg->setFocus(Qt::OtherFocusReason);
    } else {
        m_edtString->setFocus();
    }
    unsetCursor();
}

void FindWindow::sortByName()
{
    if (m_hits == 0)
        return;
    m_sg->horizontalHeader()->setSortIndicator(NameColumn, Qt::AscendingOrder);
    m_sg->sortItems(NameColumn, Qt::AscendingOrder);
}

void FindWindow::adjustcolumns()
{
    const int width = m_sg->viewport()->width();
    const bool snippets = !m_searched.strtofind.isEmpty() && m_hits > 0;
    m_sg->setColumnHidden(FoundColumn, !snippets);
    if (m_hits == 0) {
        m_sg->setColumnWidth(NameColumn, width);
        return;
    }
    const QHeaderView *header = m_sg->horizontalHeader();
    const auto fitted = [&](int column) {
        m_sg->resizeColumnToContents(column);
        return m_sg->columnWidth(column);
    };
    // Size and time as wide as they need; the name whole where it fits, and
    // the folder, whose end is the least telling, takes what is left.
    const int size = fitted(SizeColumn);
    const int modified = fitted(ModifiedColumn);
    const int room = std::max(0, width - size - modified);
    const int folderLeast = std::min(room / 4, m_sg->fontMetrics().averageCharWidth() * 8);
    const int foundLeast = snippets ? width / 5 : 0;
    // A cell's text stops short of the grid line.
    const int line = m_sg->showGrid() ? 1 : 0;
    const int name = std::clamp(std::max(m_nameWidth + line, header->sectionSizeHint(NameColumn)), 0,
                                std::max(0, room - folderLeast - foundLeast));
    // The snippets up to their share of the width, never below their least.
    const int found = snippets ? std::max(foundLeast, std::min(int(width * (1 - kFileColumnsPart)),
                                                                room - name - folderLeast))
                               : 0;
    m_sg->setColumnWidth(NameColumn, name);
    m_sg->setColumnWidth(FolderColumn, std::max(0, room - name - found));
    m_sg->setColumnWidth(SizeColumn, size);
    m_sg->setColumnWidth(ModifiedColumn, modified);
    if (snippets)
        m_sg->setColumnWidth(FoundColumn, found);
}

void FindWindow::openResult(int row, int)
{
    const QTableWidgetItem *name = m_sg->item(row, NameColumn);
    const QTableWidgetItem *folder = m_sg->item(row, FolderColumn);
    if (!name || !folder || name->text().isEmpty())
        return;
    const QString path = folder->text() + name->text(); // the folder ends with a separator
    // A conflict copy opens the page it belongs to, with the two to merge;
    // alone (its page deleted) it opens as a page of its own.
    const auto copy = parseConflictCopyName(name->text());
    const QString page = copy ? folder->text() + copy->originalName : path;
    const bool merge = copy && QFileInfo(page).isFile();
    if (m_host.checksave() == mrCancel)
        return;
    const QString opened = merge ? page : path;
    const QDate date = GetDateFromFilename(opened, m_host.messages());
    if (!m_host.loadplan(opened, date))
        return;
    m_host.sbstatus(tr("The file has been successfully loaded"));
    if (merge) {
        m_host.resolveConflict(path);
        return;
    }
    if (m_searched.strtofind.isEmpty())
        return;
    QStringList files;
    for (int listed = 0; listed < m_sg->rowCount(); ++listed) {
        const QTableWidgetItem *listedName = m_sg->item(listed, NameColumn);
        const QTableWidgetItem *listedFolder = m_sg->item(listed, FolderColumn);
        if (listedName && listedFolder && !listedName->text().isEmpty())
            files << listedFolder->text() + listedName->text();
    }
    m_host.showFirstHit(m_searched.strtofind, m_searched.ignoreaccents, files, int(files.indexOf(path)));
}

bool FindWindow::oktoquit()
{
    if (m_running) {
        if (m_thread)
            m_thread->Stop();
        m_cancelled = true;
        // The end message normally arrives within this time.
        const QDeadlineTimer deadline(300);
        while (m_running && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return !m_running;
}

void FindWindow::reject()
{
    close(); // Esc closes like "&Close", asking oktoquit first
}

void FindWindow::closeEvent(QCloseEvent *event)
{
    if (!oktoquit()) {
        event->ignore();
        return;
    }
    // The next Find opens where the person left this one.
    writeWindowPlace(placeGroup(), QRect(pos(), size()));
    event->accept();
}

bool FindWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The shares follow the grid's own width, once the grid has settled its
    // scroll bars: when the window first shows, its layout sizes the grid only
    // after the window's own resize.
    if (watched == m_sg->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &FindWindow::adjustcolumns, Qt::QueuedConnection);
    // Enter on a result opens it, as a click does; the list would pass it on to Start.
    if (watched == m_sg && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_sg->currentRow() >= 0) {
            openResult(m_sg->currentRow(), NameColumn);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        m_host.showHelpTopic(QStringLiteral("Search"));
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace dayloom
