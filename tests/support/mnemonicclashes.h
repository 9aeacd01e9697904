#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QTabBar>

namespace dayloom::test {

// The letter after a text's "&" ("Save &As..." -> 'a'), in lower case; none for a text without one. "&&" is
// a plain "&", not a mnemonic.
inline QChar mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return text.at(i + 1).toCaseFolded();
    }
    return {};
}

// The letters that more than one of the texts uses, each as "n: Fi&nance, &New"; empty when every text has
// a letter of its own.
inline QStringList mnemonicclashes(const QStringList &texts)
{
    QMap<QChar, QStringList> users;
    for (const QString &text : texts)
        if (const QChar letter = mnemonicOf(text); !letter.isNull())
            users[letter] << text;
    QStringList clashes;
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        if (it.value().size() > 1)
            clashes << QString(it.key()) + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return clashes;
}

// The same for a list of menu items. Hidden items count too: a letter shared with an item shown only at
// times (Lock, Unlock) clashes as soon as both show.
inline QStringList mnemonicclashes(const QList<QAction *> &items)
{
    QStringList texts;
    for (const QAction *item : items)
        if (!item->isSeparator())
            texts << (item->menu() ? item->menu()->title() : item->text());
    return mnemonicclashes(texts);
}

// One menu's items; its sub-menus' items are checked on their own.
inline QStringList mnemonicclashes(const QMenu *menu)
{
    return mnemonicclashes(menu->actions());
}

// The menu bar's titles, then every menu under it, each prefixed with the menu's title ("&File: r: ...").
inline QStringList mnemonicclashes(const QMenuBar *bar)
{
    QStringList clashes = mnemonicclashes(bar->actions());
    QList<const QMenu *> menus;
    for (const QAction *title : bar->actions())
        if (title->menu())
            menus << title->menu();
    for (qsizetype i = 0; i < menus.size(); ++i) {
        for (const QString &clash : mnemonicclashes(menus.at(i)))
            clashes << menus.at(i)->title() + QStringLiteral(": ") + clash;
        for (const QAction *item : menus.at(i)->actions())
            if (item->menu())
                menus << item->menu();
    }
    return clashes;
}

// The texts of a dialog whose letter (Alt+letter) does something there: its buttons and check boxes, the
// labels that name a field (a buddy), group boxes and tabs, hidden ones too. Widgets of windows of their
// own (a combo box's list) are left out.
inline QStringList mnemonicTexts(const QWidget *window)
{
    QStringList texts;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window)
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
            texts << label->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            texts << group->title();
        else if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
    }
    return texts;
}

} // namespace dayloom::test
