/*
 * Builds the Export dialog: a format combo that holds each ExportFormat as item data, optional
 * From and To dates behind check boxes, a checkable list of plan kinds from planCatalogue, and a
 * target path with Browse. formatChosen runs on each format change and once at construction. It
 * enables the selection controls except for Text, and refills the target with the default path
 * until the user has typed or browsed one (m_targetEdited). request() reads the widgets back into
 * a StructuredExportRequest. Paths are shown with native separators and returned with forward
 * slashes.
 */
#include "exportdialog.h"

#include <export/exportall.h>
#include <ui/platform/filedialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace dayloom {

namespace {

// This order is the combo's order, so Text, at index 0, is selected when the dialog opens.
constexpr ExportFormat kFormats[] = {ExportFormat::Text, ExportFormat::Markdown, ExportFormat::Csv,
                                     ExportFormat::Html, ExportFormat::Json, ExportFormat::ICalendar};

// Text goes to the archive path; every other format goes to its structured default.
QString defaultTarget(ExportFormat format, const QDate &today)
{
    return format == ExportFormat::Text ? defaultExportPath(today) : defaultStructuredExportPath(format, today);
}

template <typename T>
T *named(T *widget, const char *name)
{
    // Returning the widget lets it be named inside the member initialiser list.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

ExportDialog::ExportDialog(const QDate &today, QWidget *parent,
                           std::function<QString(ExportFormat, const QString &)> chooseTarget)
    : QDialog(parent), m_today(today), m_chooseTarget(std::move(chooseTarget)),
      m_format(named(new QComboBox, "formatcombo")), m_fromOn(named(new QCheckBox(tr("&From")), "fromcheck")),
      m_from(named(new QDateEdit(today.addMonths(-1)), "fromdate")),
      m_toOn(named(new QCheckBox(tr("&To")), "tocheck")), m_to(named(new QDateEdit(today), "todate")),
      m_kinds(named(new QListWidget, "kindslist")), m_target(named(new QLineEdit, "targetedit")),
      m_browse(named(new QPushButton(tr("&Browse...")), "browsebutton"))
{
    setObjectName(QStringLiteral("exportdialog"));
    setWindowTitle(tr("Export"));
    for (ExportFormat format : kFormats)
        m_format->addItem(exportFormatCaption(format), int(format));
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setEnabled(false);
    }
    connect(m_fromOn, &QCheckBox::toggled, m_from, &QWidget::setEnabled);
    connect(m_toOn, &QCheckBox::toggled, m_to, &QWidget::setEnabled);
    for (const PlanInfo &info : planCatalogue()) {
        auto *item = new QListWidgetItem(planTitle(info.kind), m_kinds);
        // The kind is stored as an int so request() can read it back from Qt::UserRole.
        item->setData(Qt::UserRole, int(info.kind));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Qt names a line edit after its buddy label, but not a date edit or a list: they are named here.
    m_from->setAccessibleName(tr("From date"));
    m_to->setAccessibleName(tr("To date"));
    m_kinds->setAccessibleName(tr("Kinds of page"));
    // Wide enough for every kind's name beside its check box, and tall enough for a dozen of them.
    m_kinds->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * m_kinds->frameWidth();
    // Room is kept for a vertical scroll bar so the widest name is never covered by one.
    m_kinds->setMinimumWidth(m_kinds->sizeHintForColumn(0) + frame +
                             m_kinds->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_kinds) + 4);
    m_kinds->setMinimumHeight(
        std::max(160, std::min<int>(m_kinds->count(), 12) * m_kinds->sizeHintForRow(0) + frame));
    m_target->setMinimumWidth(360);
    // textEdited fires only on the user's own typing, so formatChosen's setText does not mark the
    // field as edited.
    connect(m_target, &QLineEdit::textEdited, this, [this] { m_targetEdited = true; });

    auto *dates = new QHBoxLayout;
    dates->addWidget(m_fromOn);
    dates->addWidget(m_from);
    dates->addSpacing(12);
    dates->addWidget(m_toOn);
    dates->addWidget(m_to);
    dates->addStretch();
    auto *target = new QHBoxLayout;
    target->addWidget(m_target, 1);
    target->addWidget(m_browse);
    auto *form = new QFormLayout;
    form->addRow(tr("F&ormat:"), m_format);
    form->addRow(tr("Dated pages:"), dates);
    form->addRow(tr("&Kinds of page:"), m_kinds);
    auto *targetLabel = new QLabel(tr("&Save to:"));
    targetLabel->setBuddy(m_target);
    form->addRow(targetLabel, target);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton *exportButton = buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole);
    exportButton->setObjectName(QStringLiteral("exportbutton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);

    // Enter exports, from any field; set once the button is in the dialog.
    m_browse->setAutoDefault(false);
    exportButton->setDefault(true);
    connect(m_format, &QComboBox::currentIndexChanged, this, &ExportDialog::formatChosen);
    connect(m_browse, &QPushButton::clicked, this, &ExportDialog::browse);
    // Sets the enabled states and the default target for the initially selected format.
    formatChosen();
}

ExportFormat ExportDialog::format() const
{
    // This reverses the int(format) item data added in the constructor.
    return ExportFormat(m_format->currentData().toInt());
}

QString ExportDialog::target() const
{
    // Surrounding blanks are dropped; a blank field gives an empty string.
    return QDir::fromNativeSeparators(m_target->text().trimmed());
}

StructuredExportRequest ExportDialog::request() const
{
    StructuredExportRequest request;
    request.format = format();
    request.output = target();
    request.today = m_today;
    // An unticked box leaves the date unset rather than sending the date edit's value.
    if (m_fromOn->isChecked())
        request.from = m_from->date();
    if (m_toOn->isChecked())
        request.to = m_to->date();
    QList<tplantype> kinds;
    for (int i = 0; i < m_kinds->count(); ++i)
        if (m_kinds->item(i)->checkState() == Qt::Checked)
            kinds << tplantype(m_kinds->item(i)->data(Qt::UserRole).toInt());
    // Every kind chosen is no limit at all.
    if (kinds.size() != m_kinds->count())
        request.kinds = kinds;
    return request;
}

// The text archive takes every file: its choices are off while it is chosen.
void ExportDialog::formatChosen()
{
    const bool selects = format() != ExportFormat::Text;
    m_fromOn->setEnabled(selects);
    m_toOn->setEnabled(selects);
    // A date edit stays off while its check box is unticked, even when the format allows dates.
    m_from->setEnabled(selects && m_fromOn->isChecked());
    m_to->setEnabled(selects && m_toOn->isChecked());
    m_kinds->setEnabled(selects);
    // Once the user has typed or browsed a target, a format change no longer overwrites it.
    if (!m_targetEdited)
        m_target->setText(QDir::toNativeSeparators(defaultTarget(format(), m_today)));
}

void ExportDialog::browse()
{
    // A blank field starts the chooser at the format's default path.
    const QString start = target().isEmpty() ? defaultTarget(format(), m_today) : target();
    QString chosen;
    // A supplied chooser takes precedence; otherwise folder formats get a directories-only dialog.
    if (m_chooseTarget)
        chosen = m_chooseTarget(format(), start);
    else if (exportsToFolder(format()))
        chosen = chooseSaveFile(this, tr("Export to folder"), start, QString(), QFileDialog::ShowDirsOnly);
    else
        chosen = chooseSaveFile(this, tr("Export to"), start, QString());
    // Cancel leaves the field as it was.
    if (chosen.isEmpty())
        return;
    m_target->setText(QDir::toNativeSeparators(chosen));
    // A browsed path is kept across format changes, just as typed text is.
    m_targetEdited = true;
}

} // namespace dayloom
