#pragma once

#include <QObject>

class QListWidget;
class QListWidgetItem;

namespace dayloom {

class THelpDisplay;

// Where the reader of the help goes: the contents list beside the view (a
// chapter chosen from it or by name) and back and forwards through the places
// read. The list and the view belong to the help window.
class HelpContents final : public QObject {
    Q_OBJECT
public:
    // `listWidth` is the room the window gives the list: a longer title wraps onto more lines.
    HelpContents(THelpDisplay *display, QListWidget *list, int listWidth, QObject *parent = nullptr);

    // Lists the chapters of the view's document; false when it has none.
    bool update();
    // Jumps to a chapter by its title, letter case and surrounding blanks ignored; false when there is none.
    bool jumpTo(const QString &title);

    void addToHistory(int location);
    void goBack();
    void goForwards();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void itemChosen(QListWidgetItem *item);
    // The width a title has to itself in the list.
    int textRoom() const;

    THelpDisplay *m_display;
    QListWidget *m_list;
    int m_listWidth;
};

} // namespace dayloom
