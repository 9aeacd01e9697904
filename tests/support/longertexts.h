#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QToolButton>
#include <QTranslator>

namespace dayloom::test {

// A translation into "a longer language": every text the program (or Qt) translates comes back a third longer,
// as German runs, with its placeholders and its "&" kept ("&Save" -> "&Save~~"). Installed for as long as it
// lives, so a test can see whether any window cuts a caption that grew.
class LongerTexts final : public QTranslator {
public:
    LongerTexts() { QCoreApplication::installTranslator(this); }
    ~LongerTexts() override { QCoreApplication::removeTranslator(this); }
    LongerTexts(const LongerTexts &) = delete;
    LongerTexts &operator=(const LongerTexts &) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        return text.isEmpty() ? text : text + QString(text.size() / 3 + 1, u'~');
    }
};

// The controls of a window that show less than their whole caption, as "Class objectName "caption" width < need":
// buttons, check boxes and radio buttons narrower than their size hint, labels of one line narrower than their text
// and group boxes narrower than their title. Hidden controls and those without a caption do not count.
inline QStringList cutCaptions(const QWidget *window)
{
    QStringList cut;
    const auto check = [&cut](const QWidget *widget, const QString &caption, int need) {
        if (widget->width() < need)
            cut << QStringLiteral("%1 %2 \"%3\" %4 < %5")
                       .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), caption)
                       .arg(widget->width())
                       .arg(need);
    };
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window))
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            const auto *tool = qobject_cast<const QToolButton *>(widget);
            if (!button->text().isEmpty() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                check(button, button->text(), button->sizeHint().width());
        } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // Wrapped labels take more lines instead.
            if (!label->text().isEmpty() && !label->wordWrap())
                check(label, label->text(), label->sizeHint().width());
        } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
            if (!group->title().isEmpty())
                check(group, group->title(), group->minimumSizeHint().width());
        }
    }
    return cut;
}

} // namespace dayloom::test
