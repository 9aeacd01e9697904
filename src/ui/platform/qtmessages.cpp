#include "qtmessages.h"

#include <buildinfo.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace dayloom {

namespace {

// Messages break their lines with a lone carriage return, which labels here
// would not show as a break.
QString displayText(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

// Messages and their details name files and quote cells, never meant as HTML. The box's text format
// covers its main text only; the detail's label would still guess, so it is told too.
void setTexts(QMessageBox &box, const QString &message, const QString &detail)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(message));
    box.setInformativeText(displayText(detail));
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
}

QMessageBox::StandardButton ask(QWidget *parent, const QString &question, const QString &detail,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Verify"), QString(), buttons, parent);
    setTexts(box, question, detail);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtMessages::ShowInfo(const QString &message, const QString &detail)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(buildinfo::kProgramName), QString(), QMessageBox::Ok, m_parent);
    setTexts(box, message, detail);
    box.exec();
}

bool QtMessages::AskVerify(const QString &question, const QString &detail)
{
    return ask(m_parent, question, detail, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtMessages::askVerifyDefaultNo(const QString &question, const QString &detail)
{
    return ask(m_parent, question, detail, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

int QtMessages::AskVerifyCancel(const QString &question, const QString &detail)
{
    switch (ask(m_parent, question, detail, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    default:
        return mrCancel;
    }
}

int QtMessages::askChoice(const QString &question, const QString &detail, const QStringList &buttons, int defaultButton,
                          int cancelButton)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Verify"), QString(), QMessageBox::NoButton, m_parent);
    setTexts(box, question, detail);
    QList<QAbstractButton *> added;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QPushButton *button =
            box.addButton(buttons[i], i == cancelButton ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        added.append(button);
        if (i == defaultButton)
            box.setDefaultButton(button);
        if (i == cancelButton)
            box.setEscapeButton(button);
    }
    box.exec();
    const qsizetype pressed = added.indexOf(box.clickedButton());
    return pressed < 0 ? cancelButton : int(pressed);
}

} // namespace dayloom
