/*
 * A fixed-size dialog with an edit for the entry's name, OK (the default) and Cancel. The caller
 * reads the trimmed text through entryName after the dialog is accepted.
 */
#include "renameentry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dayloom {

// Only a title, a system menu and a close button are requested, with a fixed-size hint.
RenameEntry::RenameEntry(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_edit(new QLineEdit(this)), m_ok(new QPushButton(tr("&OK"), this)),
      m_cancel(new QPushButton(tr("&Cancel"), this))
{
    setObjectName(QStringLiteral("renameentryform"));
    setWindowTitle(tr("Rename Entry"));
    m_edit->setObjectName(QStringLiteral("edit"));
    m_ok->setObjectName(QStringLiteral("okbutton"));
    m_cancel->setObjectName(QStringLiteral("cancelbutton"));
    // As the default button, OK is pressed by Enter in the edit.
    m_ok->setDefault(true);
    m_edit->setMinimumWidth(260);

    auto *label = new QLabel(tr("Entry name"), this);
    label->setBuddy(m_edit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // SetFixedSize ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString RenameEntry::entryName() const
{
    // Surrounding spaces are dropped: "  Birthday " gives "Birthday", and an edit holding only
    // spaces gives an empty name.
    return m_edit->text().trimmed();
}

} // namespace dayloom
