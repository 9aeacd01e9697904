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

QString programName()
{
    return QString::fromUtf8(buildinfo::kProgramName);
}

// A question's box: Yes, No and Cancel named by the wording's verbs, so the
// person reads what each does ("Save", "Don't Save"); a two-answer question's
// No is its Cancel.
QMessageBox::StandardButton ask(QWidget *parent, const Wording &wording, const QString &question, const QString &detail,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(QMessageBox::Question, wording.title.isEmpty() ? programName() : wording.title, QString(), buttons,
                    parent);
    setTexts(box, question, detail);
    if (!wording.yes.isEmpty())
        box.button(QMessageBox::Yes)->setText(wording.yes);
    if (QAbstractButton *no = box.button(QMessageBox::No); no && !wording.yes.isEmpty()) {
        const bool twoAnswers = !(buttons & QMessageBox::Cancel);
        const QString cancel = QCoreApplication::translate("dayloom::QtMessages", "Cancel");
        no->setText(!wording.no.isEmpty() ? wording.no : twoAnswers ? cancel : no->text());
        // Esc and the window's close answer Cancel, which a two-answer question's No now reads.
        if (twoAnswers)
            box.setEscapeButton(no);
    }
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int yesNoCancel(QMessageBox::StandardButton answer)
{
    switch (answer) {
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    default:
        return mrCancel;
    }
}

} // namespace

void QtMessages::ShowInfo(const QString &message, const QString &detail)
{
    QMessageBox box(QMessageBox::NoIcon, programName(), QString(), QMessageBox::Ok, m_parent);
    setTexts(box, message, detail);
    box.exec();
}

bool QtMessages::AskVerify(const QString &question, const QString &detail)
{
    return confirm({}, question, detail);
}

bool QtMessages::askVerifyDefaultNo(const QString &question, const QString &detail)
{
    return confirm({}, question, detail, DefaultAnswer::No);
}

int QtMessages::AskVerifyCancel(const QString &question, const QString &detail)
{
    return confirmOrCancel({}, question, detail);
}

bool QtMessages::confirm(const Wording &wording, const QString &question, const QString &detail, DefaultAnswer answer)
{
    const auto defaultButton = answer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes;
    return ask(m_parent, wording, question, detail, QMessageBox::Yes | QMessageBox::No, defaultButton) ==
           QMessageBox::Yes;
}

int QtMessages::confirmOrCancel(const Wording &wording, const QString &question, const QString &detail)
{
    return yesNoCancel(ask(m_parent, wording, question, detail,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes));
}

int QtMessages::askChoice(const QString &title, const QString &question, const QString &detail,
                          const QStringList &buttons, int defaultButton, int cancelButton)
{
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? programName() : title, QString(), QMessageBox::NoButton,
                    m_parent);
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
