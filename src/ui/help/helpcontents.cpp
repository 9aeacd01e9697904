#include "helpcontents.h"

#include "helpdisplay.h"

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
    // A title cut at the list's edge shows whole in its hint (room for the frame and a scroll bar taken off).
    const QFontMetrics metrics(m_list->font());
    const int room =
        m_listWidth - 2 * m_list->frameWidth() - m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
    for (const HelpContentsItem &entry : contents) {
        auto *item = new QListWidgetItem(entry.title, m_list);
        item->setData(Qt::UserRole, entry.position);
        item->setSizeHint(QSize(0, itemHeight));
        if (metrics.horizontalAdvance(entry.title) > room)
            item->setToolTip(entry.title);
    }
    return !contents.isEmpty();
}

bool HelpContents::jumpTo(const QString &title)
{
    const QString wanted = title.trimmed().toUpper();
    const QList<HelpContentsItem> &contents = m_display->Contents();
    for (int i = 0; i < contents.size(); ++i) {
        if (contents[i].title.trimmed().toUpper() != wanted)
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
