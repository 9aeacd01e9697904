#pragma once

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>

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

// The letters that more than one item of a list of menu items uses, each as "n: Fi&nance, &New"; empty when
// every item has a letter of its own. Hidden items count too: a letter shared with an item shown only at
// times (Lock, Unlock) clashes as soon as both show.
inline QStringList mnemonicclashes(const QList<QAction *> &items)
{
    QMap<QChar, QStringList> users;
    for (const QAction *item : items) {
        if (item->isSeparator())
            continue;
        const QString text = item->menu() ? item->menu()->title() : item->text();
        if (const QChar letter = mnemonicOf(text); !letter.isNull())
            users[letter] << text;
    }
    QStringList clashes;
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        if (it.value().size() > 1)
            clashes << QString(it.key()) + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return clashes;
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

} // namespace dayloom::test
