/*
 * Builds the help window's find dialog: a text field, two check boxes, and buttons for Find Next
 * and Cancel. Find Next does not close the dialog. It emits findNextRequested, and the owner then
 * reads the settings through the getters. Cancel rejects the dialog, and the setters let the owner
 * fill the fields in beforehand. The object names let tests and other code find the widgets by
 * name.
 */
#include "helpfinddialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dayloom {

HelpFindDialog::HelpFindDialog(QWidget *parent)
    : QDialog(parent), m_text(new QLineEdit(this)), m_matchCase(new QCheckBox(tr("Match &case"), this)),
      m_wholeWord(new QCheckBox(tr("Match &whole word only"), this))
{
    setWindowTitle(tr("Find"));
    setObjectName(QStringLiteral("HelpFindDialog"));
    m_text->setObjectName(QStringLiteral("findText"));
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    m_wholeWord->setObjectName(QStringLiteral("wholeWord"));
    auto *form = new QFormLayout;
    form->addRow(tr("Fi&nd what:"), m_text);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *next = buttons->addButton(tr("&Find Next"), QDialogButtonBox::ActionRole);
    next->setObjectName(QStringLiteral("findNext"));
    // As the default button, Find Next is triggered by Enter in the text field.
    next->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_matchCase);
    layout->addWidget(m_wholeWord);
    layout->addWidget(buttons);
    connect(next, &QPushButton::clicked, this, &HelpFindDialog::findNextRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The button is enabled only while the text field has text. setFindText with non-empty text
    // enables it through the same signal.
    connect(m_text, &QLineEdit::textChanged, next, [next](const QString &text) { next->setEnabled(!text.isEmpty()); });
    // The field starts empty, so the button starts disabled.
    next->setEnabled(false);
}

QString HelpFindDialog::findText() const
{
    return m_text->text();
}
void HelpFindDialog::setFindText(const QString &text)
{
    m_text->setText(text);
}
bool HelpFindDialog::matchCase() const
{
    return m_matchCase->isChecked();
}
void HelpFindDialog::setMatchCase(bool on)
{
    m_matchCase->setChecked(on);
}
bool HelpFindDialog::wholeWord() const
{
    return m_wholeWord->isChecked();
}
void HelpFindDialog::setWholeWord(bool on)
{
    m_wholeWord->setChecked(on);
}

} // namespace dayloom
