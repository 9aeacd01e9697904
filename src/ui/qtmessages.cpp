/*
 * Shows information and questions as modal Qt message boxes parented to m_parent, always as plain
 * text with every line break turned into a newline. The three question forms share ask, which
 * titles the box Verify and returns the clicked button; callers get true for Yes, or mrYes, mrNo
 * or mrCancel when Cancel is offered.
 */
#include "qtmessages.h"

#include <QApplication>
#include <QMessageBox>

namespace dayloom {

namespace {

// Messages break their lines with a lone carriage return, which labels here
// would not show as a break.
QString displayText(const QString &text)
{
    QString out = text;
    // Pairs go first, so a CRLF becomes one newline rather than two.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QMessageBox::StandardButton ask(QWidget *parent, const QString &question, const QString &detail,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Verify"), displayText(question), buttons, parent);
    box.setInformativeText(displayText(detail));
    box.setTextFormat(Qt::PlainText);
    // NoButton leaves the choice of default button to QMessageBox itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtMessages::ShowInfo(const QString &message, const QString &detail)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Dayloom"), displayText(message), QMessageBox::Ok, m_parent);
    box.setInformativeText(displayText(detail));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtMessages::AskVerify(const QString &question, const QString &detail)
{
    return ask(m_parent, question, detail, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtMessages::AskVerifyDefaultNo(const QString &question, const QString &detail)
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
    // Cancel, and any result other than Yes or No, counts as cancel.
    default:
        return mrCancel;
    }
}

} // namespace dayloom
