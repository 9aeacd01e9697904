/*
 * Builds the print settings dialog as tabs of form pages, each made by its own page function from
 * the dialog's copy of the settings. The field widgets are kept as members so that settings() can
 * read them back into a copy whose fonts chooseFont() already changed in place. offerOnly() runs
 * once every tab exists, hiding the rows, and then the tabs, that the printed page has no use for.
 * The window is then sized so that every tab caption fits. The caller's settings are never changed
 * here; the result is only what settings() returns.
 */
#include "printsettingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace dayloom {

namespace {

// Where on the printed page a date, time, title or page number goes, in PrintPosition's order.
const char *const kPositionCaptions[] = {QT_TRANSLATE_NOOP("dayloom::PrintSettingsDialog", "None"),
                                         QT_TRANSLATE_NOOP("dayloom::PrintSettingsDialog", "Top left"),
                                         QT_TRANSLATE_NOOP("dayloom::PrintSettingsDialog", "Top right"),
                                         QT_TRANSLATE_NOOP("dayloom::PrintSettingsDialog", "Top centre"),
                                         QT_TRANSLATE_NOOP("dayloom::PrintSettingsDialog", "Bottom left"),
                                         QT_TRANSLATE_NOOP("dayloom::PrintSettingsDialog", "Bottom right"),
                                         QT_TRANSLATE_NOOP("dayloom::PrintSettingsDialog", "Bottom centre")};

// QString::number gives the shortest form, so a 10.0 pt font shows as "10, pt"-free "10 pt" and
// 10.5 as "10.5 pt".
QString fontDescription(const QFont &font)
{
    //: A font as the settings show it: %1 its family, %2 its size in points ("DejaVu Sans, 10 pt").
    return PrintSettingsDialog::tr("%1, %2 pt").arg(font.family(), QString::number(font.pointSizeF()));
}

// Hands the new form layout out through the reference so the page function can add rows. The page
// owns the layout, and once added as a tab the tab widget owns the page.
QWidget *formPage(QFormLayout *&form)
{
    auto *page = new QWidget;
    form = new QFormLayout(page);
    return page;
}

} // namespace

PrintSettingsDialog::PrintSettingsDialog(const PrintSettings &settings, const QString &title, QWidget *parent,
                                         const PrintedPage &page)
    : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("printsettingsdialog"));
    setWindowTitle(tr("Print Settings"));
    // Each page function fills the member widgets that offerOnly() and settings() read, so all of
    // them must run before either of those.
    m_pages = new QTabWidget(this);
    m_pages->addTab(bordersPage(), tr("Borders"));
    m_pages->addTab(generalPage(), tr("General"));
    m_pages->addTab(fontsPage(), tr("Fonts"));
    m_pages->addTab(dateTimePage(), tr("Date and time"));
    m_pages->addTab(titlePage(title), tr("Title"));
    m_pages->addTab(pagesPage(), tr("Pages"));
    m_pages->addTab(marginsPage(), tr("Margins"));
    m_pages->addTab(spacingPage(), tr("Spacing"));
    m_pages->addTab(orientationPage(), tr("Orientation"));
    // Must follow the tabs above: it hides rows through the member widgets and then tests what
    // each tab still shows.
    offerOnly(page);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    // Every page's tab shown at once, with no scroll arrows, in whatever font.
    const QMargins margins = layout->contentsMargins();
    // Two frame widths plus 8 pixels of room around the tab bar.
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    // Example: a tab bar wanting 700 pixels, margins of 11 on each side and a frame width of 1
    // give max(640, 700 + 11 + 11 + 2 * 1 + 8) = 732 pixels wide; the height starts at 320.
    resize(std::max(640, m_pages->tabBar()->sizeHint().width() + margins.left() + margins.right() + frame), 320);
}

void PrintSettingsDialog::offerOnly(const PrintedPage &page)
{
    // Settings about what the page lacks are hidden with their rows; their values are kept for other pages.
    const auto hideRow = [](QWidget *field) {
        // The field's parent is its tab page, whose form holds the row; setRowVisible hides the
        // row's label with the field. A field not in a form layout stays shown.
        if (auto *form = qobject_cast<QFormLayout *>(field->parentWidget()->layout()))
            form->setRowVisible(field, false);
    };
    // Repeating heading rows only means something when the grid has them.
    if (!page.headingRows)
        hideRow(m_repeatFixedRows);
    // With the title's label and position both hidden, the Title tab has nothing left and the loop
    // below hides it.
    if (!page.title) {
        hideRow(m_titlePosition);
        hideRow(m_titleLabel);
    }
    // A tab whose every setting is hidden would show an empty page.
    for (int tab = 0; tab < m_pages->count(); ++tab) {
        // Direct children are the form's fields, its row labels and the font rows' containers. A
        // hidden row hides both its label and its field, so the Title tab with no title tests four
        // hidden widgets and is hidden.
        const QList<QWidget *> fields = m_pages->widget(tab)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // all_of over an empty list is true, so a page with no child widgets at all is hidden as
        // well.
        const bool empty =
            std::all_of(fields.cbegin(), fields.cend(), [](const QWidget *field) { return field->isHidden(); });
        m_pages->setTabVisible(tab, !empty);
    }
}

QComboBox *PrintSettingsDialog::positionBox(const char *name, PrintPosition position)
{
    // Items go in kPositionCaptions' order, so an item's index is the PrintPosition value;
    // setCurrentIndex here and the cast in settings() both rest on that.
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    // tr here uses this class's context, the one QT_TRANSLATE_NOOP marked the captions with, so
    // they find their translations.
    for (const char *caption : kPositionCaptions)
        box->addItem(tr(caption));
    box->setCurrentIndex(int(position));
    return box;
}

QDoubleSpinBox *PrintSettingsDialog::millimetreBox(const char *name, double value, const QString &suffix)
{
    auto *box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(name));
    // From 0 to 200 with one decimal.
    box->setRange(0, 200);
    box->setDecimals(1);
    //: The unit after a length in millimetres, with the space before it.
    box->setSuffix(suffix.isEmpty() ? tr(" mm") : suffix);
    // Set after range and decimals so the value is clamped and rounded to these rather than to the
    // spin box's defaults (0 to 99.99, two decimals); a stored 150 would otherwise become 99.99.
    box->setValue(value);
    return box;
}

QWidget *PrintSettingsDialog::bordersPage()
{
    QFormLayout *form = nullptr;
    QWidget *page = formPage(form);
    // Check boxes added with addRow(widget) span the whole row with no label.
    m_gridLines = new QCheckBox(tr("Grid lines between cells"));
    m_gridLines->setObjectName(QStringLiteral("gridlines"));
    m_gridLines->setChecked(m_settings.gridLines);
    m_outerBorder = new QCheckBox(tr("Border around the grid"));
    m_outerBorder->setObjectName(QStringLiteral("outerborder"));
    m_outerBorder->setChecked(m_settings.outerBorder);
    form->addRow(m_gridLines);
    form->addRow(m_outerBorder);
    return page;
}

QWidget *PrintSettingsDialog::generalPage()
{
    QFormLayout *form = nullptr;
    QWidget *page = formPage(form);
    m_fit = new QComboBox;
    m_fit->setObjectName(QStringLiteral("fit"));
    // The items follow PrintFit's order, because the index is what is set below and read back in
    // settings().
    m_fit->addItems({tr("Shrink to the page width only"), tr("Fit to the page width"), tr("Actual size")});
    m_fit->setCurrentIndex(int(m_settings.fit));
    m_repeatFixedRows = new QCheckBox(tr("Repeat the heading rows on every page"));
    m_repeatFixedRows->setObjectName(QStringLiteral("repeatfixedrows"));
    m_repeatFixedRows->setChecked(m_settings.repeatFixedRows);
    m_centre = new QCheckBox(tr("Centre the grid on the page"));
    m_centre->setChecked(m_settings.centreHorizontally);
    form->addRow(tr("Size:"), m_fit);
    form->addRow(m_repeatFixedRows);
    form->addRow(m_centre);
    return page;
}

void PrintSettingsDialog::chooseFont(QFont &font, QLabel *sample)
{
    bool ok = false;
    // The dialog starts on the current font; ok stays false when it is cancelled.
    const QFont chosen = QFontDialog::getFont(&ok, font, this, tr("Font"));
    // Cancelling leaves both the font and its sample text as they were.
    if (!ok)
        return;
    // font refers into m_settings, so the choice lands in the copy settings() starts from;
    // cancelling the whole dialog drops it with the dialog.
    font = chosen;
    sample->setText(fontDescription(font));
}

QWidget *PrintSettingsDialog::fontsPage()
{
    QFormLayout *form = nullptr;
    QWidget *page = formPage(form);
    // A pointer to member lets one loop serve all three fonts; QT_TR_NOOP only marks the captions,
    // and tr(caption) below translates them.
    const std::pair<const char *, QFont PrintSettings::*> fonts[] = {
        {QT_TR_NOOP("Cells:"), &PrintSettings::gridFont},
        {QT_TR_NOOP("Title:"), &PrintSettings::headerFont},
        {QT_TR_NOOP("Date, time and pages:"), &PrintSettings::footerFont}};
    for (const auto &[caption, member] : fonts) {
        auto *row = new QWidget;
        auto *rowLayout = new QHBoxLayout(row);
        // No margins, so the sample and button line up with the form's other rows.
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto *sample = new QLabel(fontDescription(m_settings.*member));
        auto *change = new QPushButton(tr("Change..."));
        rowLayout->addWidget(sample, 1);
        rowLayout->addWidget(change);
        // The sample label and the connection both end with the dialog, so the captured pointer is
        // valid whenever the button can be clicked.
        connect(change, &QPushButton::clicked, this,
                [this, member, sample] { chooseFont(m_settings.*member, sample); });
        form->addRow(tr(caption), row);
    }
    return page;
}

QWidget *PrintSettingsDialog::dateTimePage()
{
    QFormLayout *form = nullptr;
    QWidget *page = formPage(form);
    m_datePosition = positionBox("dateposition", m_settings.datePosition);
    m_timePosition = positionBox("timeposition", m_settings.timePosition);
    // The format is free text; settings() keeps the previous format when this is left blank.
    m_dateFormat = new QLineEdit(m_settings.dateFormat);
    m_dateFormat->setObjectName(QStringLiteral("dateformat"));
    form->addRow(tr("Date:"), m_datePosition);
    form->addRow(tr("Date format:"), m_dateFormat);
    form->addRow(tr("Time:"), m_timePosition);
    return page;
}

QWidget *PrintSettingsDialog::titlePage(const QString &title)
{
    QFormLayout *form = nullptr;
    QWidget *page = formPage(form);
    m_titlePosition = positionBox("titleposition", m_settings.titlePosition);
    m_titleLabel = new QLabel;
    m_titleLabel->setTextFormat(Qt::PlainText); // the page's title may name a file
    // The title is only shown here, not edited; it comes from the caller.
    m_titleLabel->setText(title);
    form->addRow(tr("Title:"), m_titleLabel);
    form->addRow(tr("Position:"), m_titlePosition);
    return page;
}

QWidget *PrintSettingsDialog::pagesPage()
{
    QFormLayout *form = nullptr;
    QWidget *page = formPage(form);
    m_pageNumberPosition = positionBox("pagenumberposition", m_settings.pageNumberPosition);
    // The separator is kept exactly as typed, including empty or spaces only.
    m_pageNumberSeparator = new QLineEdit(m_settings.pageNumberSeparator);
    m_pageNumberSeparator->setObjectName(QStringLiteral("pagenumberseparator"));
    form->addRow(tr("Page numbers:"), m_pageNumberPosition);
    form->addRow(tr("Separator:"), m_pageNumberSeparator);
    return page;
}

QWidget *PrintSettingsDialog::marginsPage()
{
    QFormLayout *form = nullptr;
    QWidget *page = formPage(form);
    m_left = millimetreBox("leftmargin", m_settings.leftMargin);
    m_top = millimetreBox("topmargin", m_settings.topMargin);
    m_right = millimetreBox("rightmargin", m_settings.rightMargin);
    m_bottom = millimetreBox("bottommargin", m_settings.bottomMargin);
    form->addRow(tr("Left:"), m_left);
    form->addRow(tr("Top:"), m_top);
    form->addRow(tr("Right:"), m_right);
    form->addRow(tr("Bottom:"), m_bottom);
    return page;
}

QWidget *PrintSettingsDialog::spacingPage()
{
    QFormLayout *form = nullptr;
    QWidget *page = formPage(form);
    m_headerSize = millimetreBox("headersize", m_settings.headerSize);
    m_footerSize = millimetreBox("footersize", m_settings.footerSize);
    //: The unit of the space below the title: tenths of a millimetre, with the space before it.
    m_titleSpacing = millimetreBox("titlespacing", m_settings.titleSpacing, tr(" x 0.1 mm"));
    form->addRow(tr("Header:"), m_headerSize);
    form->addRow(tr("Footer:"), m_footerSize);
    form->addRow(tr("Below the title:"), m_titleSpacing);
    return page;
}

QWidget *PrintSettingsDialog::orientationPage()
{
    QFormLayout *form = nullptr;
    QWidget *page = formPage(form);
    m_portrait = new QRadioButton(tr("Portrait"));
    m_portrait->setObjectName(QStringLiteral("portrait"));
    m_landscape = new QRadioButton(tr("Landscape"));
    m_landscape->setObjectName(QStringLiteral("landscape"));
    (m_settings.orientation == PrintOrientation::Landscape ? m_landscape : m_portrait)->setChecked(true);
    form->addRow(m_portrait);
    form->addRow(m_landscape);
    return page;
}

PrintSettings PrintSettingsDialog::settings() const
{
    // Starting from the copy also keeps any value not read back below.
    PrintSettings s = m_settings; // the fonts are edited in place
    s.gridLines = m_gridLines->isChecked();
    s.outerBorder = m_outerBorder->isChecked();
    // The index is cast straight to PrintFit, resting on the item order set in generalPage().
    s.fit = PrintFit(m_fit->currentIndex());
    s.repeatFixedRows = m_repeatFixedRows->isChecked();
    s.centreHorizontally = m_centre->isChecked();
    s.datePosition = PrintPosition(m_datePosition->currentIndex());
    s.timePosition = PrintPosition(m_timePosition->currentIndex());
    // Blank or all spaces keeps the earlier format; anything else is kept as typed, spaces around
    // it included, so " dd.MM " is stored with its spaces.
    if (!m_dateFormat->text().trimmed().isEmpty())
        s.dateFormat = m_dateFormat->text();
    // Hidden rows are read all the same; their widgets still hold their starting values, so those
    // settings come back unchanged.
    s.titlePosition = PrintPosition(m_titlePosition->currentIndex());
    s.pageNumberPosition = PrintPosition(m_pageNumberPosition->currentIndex());
    s.pageNumberSeparator = m_pageNumberSeparator->text();
    s.leftMargin = m_left->value();
    s.topMargin = m_top->value();
    s.rightMargin = m_right->value();
    s.bottomMargin = m_bottom->value();
    s.headerSize = m_headerSize->value();
    s.footerSize = m_footerSize->value();
    s.titleSpacing = m_titleSpacing->value();
    // Only Landscape is tested; every other state reads as Portrait.
    s.orientation = m_landscape->isChecked() ? PrintOrientation::Landscape : PrintOrientation::Portrait;
    return s;
}

} // namespace dayloom
