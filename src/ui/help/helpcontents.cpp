#include "helpcontents.h"

#include "helpdisplay.h"

#include <planner/plaintext.h>

#include <QListWidget>
#include <QStyle>
#include <QWheelEvent>

namespace dayloom {

HelpContents::HelpContents(THelpDisplay *display, QListWidget *list, int listWidth, QObject *parent)
    : QObject(parent), m_display(display), m_list(list), m_listWidth(listWidth)
{
    connect(m_list, &QListWidget::itemClicked, this, &HelpContents::itemChosen);
    connect(m_list, &QListWidget::itemActivated, this, &HelpContents::itemChosen);
    m_list->viewport()->installEventFilter(this);
}

bool HelpContents::update()
{
    m_display->UpdateContents();
    m_list->clear();
    const QList<HelpContentsItem> &contents = m_display->Contents();
    const int itemHeight = m_list->font().pointSize() + 10;
    // A title longer than the list is wide goes on over more lines, each item
    // as high as its lines (room for the frame, a scroll bar and the item's margins taken off).
    const QFontMetrics metrics(m_list->font());
    const int room = textRoom();
    const int padding = itemHeight - metrics.height();
    for (const HelpContentsItem &entry : contents) {
        auto *item = new QListWidgetItem(entry.caption, m_list);
        item->setData(Qt::UserRole, entry.position);
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, 1 << 16), Qt::TextWordWrap, entry.caption);
        item->setSizeHint(QSize(0, std::max(itemHeight, wrapped.height() + padding)));
        // A single word wider than the list is still cut: its hint has it whole.
        if (wrapped.width() > room)
            item->setToolTip(plainToolTip(entry.caption));
    }
    return !contents.isEmpty();
}

int HelpContents::textRoom() const
{
    const int itemMargins = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1);
    return m_listWidth - 2 * m_list->frameWidth() - m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
           itemMargins - 2;
}

bool HelpContents::jumpTo(const QString &title)
{
    const QString wanted = title.trimmed().toUpper();
    const QList<HelpContentsItem> &contents = m_display->Contents();
    for (int i = 0; i < contents.size(); ++i) {
        // By the title topics are known by, or by the one the list shows.
        if (contents[i].title.trimmed().toUpper() != wanted && contents[i].caption.trimmed().toUpper() != wanted)
            continue;
        m_list->setCurrentRow(i);
        m_display->AddToHistory(contents[i].position);
        m_display->jumpToPosition(contents[i].position, true);
        return true;
    }
    return false;
}

void HelpContents::itemChosen(QListWidgetItem *item)
{
    if (!item)
        return;
    const int position = item->data(Qt::UserRole).toInt();
    QTextCursor cursor = m_display->textCursor();
    cursor.setPosition(position);
    m_display->setTextCursor(cursor);
    m_display->AddToHistory(position);
    m_display->scrollLineToTop(m_display->lineOfPosition(position), false);
}

void HelpContents::addToHistory(int location)
{
    m_display->AddToHistory(location);
}

void HelpContents::goBack()
{
    m_display->HistoryGoBack();
}

void HelpContents::goForwards()
{
    m_display->HistoryGoForwards();
}

bool HelpContents::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && watched == m_list->viewport()) {
        // The wheel over the contents moves its selection one entry, without jumping.
        const auto *wheel = static_cast<QWheelEvent *>(event);
        m_list->setFocus();
        const int step = wheel->angleDelta().y() < 0 ? 1 : -1;
        const int row = std::clamp(m_list->currentRow() + step, 0, m_list->count() - 1);
        m_list->setCurrentRow(row);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dayloom
