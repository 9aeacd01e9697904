/*
 * The Chart dialog: a ChartDepthView on the left, a column of controls on the right and a status
 * bar along the bottom. setSource only stores the data source and the fields. Each showing runs
 * showFields, which copies the fields into the controls and then calls BuildChart to draw a fresh
 * chart from the source's ChartData. A control change writes into m_fields: line width and marks
 * restyle the series already drawn, while any other change rebuilds the chart.
 * showSavingsChartWindow reuses the one dialog that is a direct child of the main window, places
 * it and runs it modally.
 */
#include "chartwindow.h"

#include "chartdepthview.h"
#include "chartentry.h"
#include "chartseries.h"

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

namespace dayloom {

namespace {
constexpr int kControlColumn = 110; // the width the controls take at the right, at least
constexpr int kChartMargin = 16;    // the height below and above the chart besides the status bar
constexpr int kDepth = 12;          // the depth of the 3D look in pixels
} // namespace

ChartWindow::ChartWindow(QWidget *parent) : QDialog(parent)
{
    // savingsChartWindow looks the dialog up by this object name, so the name must stay as it is
    // for the window to be reused.
    setObjectName(QStringLiteral("teechartform"));
    setWindowTitle(tr("Chart"));
    setMinimumSize(625, 600);
    resize(760, 600);

    // The chart must exist before the view is made, because the view is constructed on it.
    m_chart = newChart();
    m_view = new ChartDepthView(m_chart, this);
    m_view->setObjectName(QStringLiteral("chart"));

    m_controls = new QWidget(this);
    auto *column = new QVBoxLayout(m_controls);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(tr("Chart type:"), m_controls));
    charttypecombo = new QComboBox(m_controls);
    charttypecombo->setObjectName(QStringLiteral("charttypecombo"));
    //: The kinds of chart: a line chart, a bar chart, a pie chart.
    charttypecombo->addItems({tr("Line"), tr("Bar"), tr("Pie")});
    column->addWidget(charttypecombo);
    markcb = new QCheckBox(tr("Mark points"), m_controls);
    markcb->setObjectName(QStringLiteral("markcb"));
    column->addWidget(markcb);
    linewidthlabel = new QLabel(tr("Line width:"), m_controls);
    linewidthlabel->setObjectName(QStringLiteral("linewidthlabel"));
    column->addWidget(linewidthlabel);
    linewidthse = new QSpinBox(m_controls);
    linewidthse->setObjectName(QStringLiteral("linewidthse"));
    // The same range as the clamp in showFields, so a stored width always fits the spin box.
    linewidthse->setRange(1, 20);
    column->addWidget(linewidthse);
    //: Fills the area under a line chart's line.
    drawareacb = new QCheckBox(tr("Draw Area"), m_controls);
    drawareacb->setObjectName(QStringLiteral("drawareacb"));
    column->addWidget(drawareacb);
    threedcb = new QCheckBox(tr("3D"), m_controls);
    threedcb->setObjectName(QStringLiteral("threedcb"));
    column->addWidget(threedcb);
    seriesgb = new QGroupBox(tr("Series "), m_controls);
    seriesgb->setObjectName(QStringLiteral("seriesgb"));
    auto *seriesLayout = new QVBoxLayout(seriesgb);
    //: The chart's series are the page's columns.
    columnsrb = new QRadioButton(tr("Columns"), seriesgb);
    columnsrb->setObjectName(QStringLiteral("columnsrb"));
    // Columns is the group's only button; its toggled handler rebuilds only when the button is
    // turned on outside showFields.
    columnsrb->setChecked(true);
    seriesLayout->addWidget(columnsrb);
    column->addWidget(seriesgb);
    column->addStretch(1);
    copybtn = new QPushButton(tr("Copy"), m_controls);
    copybtn->setObjectName(QStringLiteral("copybtn"));
    copybtn->setToolTip(tr("Copy image to clipboard"));
    column->addWidget(copybtn);
    printchartbtn = new QPushButton(tr("Print"), m_controls);
    printchartbtn->setObjectName(QStringLiteral("printchartbtn"));
    printchartbtn->setToolTip(tr("Print the chart"));
    column->addWidget(printchartbtn);
    closebtn = new QPushButton(tr("&Close"), m_controls);
    closebtn->setObjectName(QStringLiteral("closebtn"));
    column->addWidget(closebtn);
    // A QDialog's auto-default buttons take Enter, so without this, Enter in the spin box or combo
    // could press Copy or Close.
    for (QPushButton *button : {copybtn, printchartbtn, closebtn})
        button->setAutoDefault(false);
    // Measured here, before any build hides the line-only controls, so the measurement covers
    // every control.
    m_controlsWidth = m_controls->sizeHint().width();

    statusLine = new QStatusBar(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusLine->setSizeGripEnabled(false);

    // Each handler returns early while m_settingControls is set, so showFields fills all controls
    // without one rebuild per control.
    connect(charttypecombo, &QComboBox::currentIndexChanged, this, &ChartWindow::setChartType);
    connect(markcb, &QCheckBox::toggled, this, &ChartWindow::setMarks);
    connect(linewidthse, &QSpinBox::valueChanged, this, &ChartWindow::setLineWidth);
    connect(drawareacb, &QCheckBox::toggled, this, &ChartWindow::setDrawArea);
    connect(threedcb, &QCheckBox::toggled, this, &ChartWindow::setThreeD);
    connect(columnsrb, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_settingControls)
            BuildChart();
    });
    connect(copybtn, &QPushButton::clicked, this, &ChartWindow::copyChart);
    connect(printchartbtn, &QPushButton::clicked, this, &ChartWindow::printChart);
    // Accepting ends the exec() in showSavingsChartWindow.
    connect(closebtn, &QPushButton::clicked, this, &QDialog::accept);
    // Lays out once for the initial size; resizeEvent repeats it after every resize.
    layOutControls();
}

// Nothing is drawn here: the chart is built only when the window is shown.
void ChartWindow::setSource(QWidget *caller, const ChartSource &source, const ChartFields &fields)
{
    callingform = caller;
    m_source = source;
    m_fields = fields;
}

// Each chart shows its legend and has a title two points larger than the dialog's font, e.g. 11
// points for a 9-point font.
QChart *ChartWindow::newChart() const
{
    auto *chart = new QChart;
    chart->legend()->setVisible(true);
    QFont titleFont = font();
    titleFont.setPointSizeF(font().pointSizeF() + 2);
    chart->setTitleFont(titleFont);
    return chart;
}

// The clamps keep stored values inside the combo's three items and the spin box's 1 to 20.
// BuildChart runs once at the end, after the guard is cleared.
void ChartWindow::showFields()
{
    m_settingControls = true;
    charttypecombo->setCurrentIndex(std::clamp(m_fields.TeeChartType, 0, 2));
    markcb->setChecked(m_fields.TeeChartMarks);
    linewidthse->setValue(std::clamp(m_fields.TeeChartLineWidth, 1, 20));
    threedcb->setChecked(m_fields.TeeChart3D);
    drawareacb->setChecked(m_fields.TeeChartDrawArea);
    columnsrb->setChecked(true);
    m_settingControls = false;
    BuildChart();
}

void ChartWindow::BuildChart()
{
    // Without a data callback there is nothing to draw, and the current chart stays.
    if (!m_source.data)
        return;
    // The default locale goes both to the source and to fillChart, so data and labels use the same
    // locale.
    const QLocale locale;
    // Repainting is held off while the chart is swapped, so the view never paints a half-built
    // chart.
    m_view->setUpdatesEnabled(false);
    const ChartData data = m_source.data(m_fields, locale);
    // Every build draws on a fresh chart: axes taken off a chart while its
    // window is hidden leave their labels in the scene, on top of the next chart's.
    QChart *old = m_chart;
    m_chart = newChart();
    // The view takes the new chart before the old one is deleted, so it never holds a deleted
    // chart.
    m_view->replaceChart(m_chart);
    delete old;
    fillChart(*m_chart, data, m_fields, locale);
    // Set after fillChart, so the data decides whether newChart's visible legend stays.
    m_chart->legend()->setVisible(data.legendVisible);
    m_chart->setTitle(m_fields.maintitle);
    // 3D is drawn as a depth of 12 pixels; a depth of 0 is flat.
    m_view->setDepth(m_fields.TeeChart3D ? kDepth : 0);
    updateControlVisibility();
    statusLine->showMessage(data.statusText);
    m_view->setUpdatesEnabled(true);
    // Input errors are reported after the chart shows what could be read.
    if (m_source.showInfo)
        for (const QString &error : data.errors)
            m_source.showInfo(error);
}

QImage ChartWindow::chartImage() const
{
    // The picture is the view widget as painted, at its current size.
    return m_view->grab().toImage();
}

void ChartWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The base class goes first; every showing, and so every exec(), then rebuilds from the fields
    // last given to setSource.
    showFields();
}

void ChartWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layOutControls();
}

// At 96 DPI the scale is 1 and the margin is 8. With controls 95 wide, the column is max(110, 103)
// = 110. A 760 by 600 window with a 20-pixel status bar then gives the view (0, 8, 650, 564), the
// controls x 654 and width 102, and the status bar y 580. The max(0, ...) calls keep sizes from
// going negative in a tiny window.
void ChartWindow::layOutControls()
{
    const double scale = logicalDpiX() / 96.0;
    const int statusHeight = statusLine->sizeHint().height();
    // Half the margin goes above the chart; at 144 DPI it is round(16 × 1.5 / 2) = 12.
    const int margin = int(std::lround(kChartMargin * scale / 2));
    // The controls' designed column, or as wide as their captions need (a longer language, a larger font).
    const int controlColumn = std::max(int(std::lround(kControlColumn * scale)), m_controlsWidth + margin);
    const int chartWidth = std::max(0, width() - controlColumn);
    const int chartHeight = std::max(0, height() - int(std::lround(kChartMargin * scale)) - statusHeight);
    m_view->setGeometry(0, margin, chartWidth, chartHeight);
    m_controls->setGeometry(chartWidth + margin / 2, margin, width() - chartWidth - margin, chartHeight);
    statusLine->setGeometry(0, height() - statusHeight, width(), statusHeight);
}

void ChartWindow::updateControlVisibility()
{
    // Marks, line width and area fill apply only to line charts, so their controls are hidden for
    // bar and pie.
    const bool line = m_fields.TeeChartType == chartLine;
    drawareacb->setVisible(line);
    markcb->setVisible(line);
    linewidthse->setVisible(line);
    linewidthlabel->setVisible(line);
}

void ChartWindow::setChartType(int index)
{
    if (m_settingControls)
        return;
    m_fields.TeeChartType = index;
    BuildChart();
}

void ChartWindow::setMarks(bool on)
{
    if (m_settingControls)
        return;
    m_fields.TeeChartMarks = on;
    // No rebuild: only the existing line series are restyled.
    applyLineOptions();
}

void ChartWindow::setLineWidth(int width)
{
    if (m_settingControls)
        return;
    m_fields.TeeChartLineWidth = width;
    applyLineOptions();
}

void ChartWindow::applyLineOptions()
{
    setLineOptions(*m_chart, m_fields.TeeChartLineWidth, m_fields.TeeChartMarks);
    // A viewport update is enough to repaint the restyled series.
    m_view->viewport()->update();
}

void ChartWindow::setDrawArea(bool on)
{
    if (m_settingControls)
        return;
    m_fields.TeeChartDrawArea = on;
    // Area fill and 3D change the drawing itself, so the chart is built again.
    BuildChart();
}

void ChartWindow::setThreeD(bool on)
{
    if (m_settingControls)
        return;
    m_fields.TeeChart3D = on;
    BuildChart();
}

void ChartWindow::copyChart()
{
    QApplication::clipboard()->setImage(chartImage());
}

void ChartWindow::printChart()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Cancelling the print dialog, or a printer that cannot be painted on, ends without printing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // The chart as on screen, as large as the page allows.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    QSizeF size = m_view->size();
    // Keeps the view's shape. A 650 by 564 view on a page 4800 device pixels wide becomes about
    // 4800 by 4165.
    size.scale(page.size(), Qt::KeepAspectRatio);
    // Rendered from the painter's origin at that size.
    m_view->render(&painter, QRectF(QPointF(0, 0), size), m_view->rect());
    painter.end();
}

ChartWindow *savingsChartWindow(QWidget *mainWindow)
{
    // Only direct children are searched, and a null main window gives no dialog.
    return mainWindow ? mainWindow->findChild<ChartWindow *>(QStringLiteral("teechartform"), Qt::FindDirectChildrenOnly)
                      : nullptr;
}

void showSavingsChartWindow(QWidget *mainWindow, const ChartFields &fields, const ChartSource &source)
{
    ChartWindow *window = savingsChartWindow(mainWindow);
    // Made as a child of the main window so the next call finds it and reuses it.
    if (!window)
        window = new ChartWindow(mainWindow);
    // Centred on the screen, then moved so its left edge is at half the screen's width.
    const QScreen *screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        QRect frame = window->frameGeometry();
        frame.moveCenter(area.center());
        // On a 1920-wide available area starting at 0, the window's left edge goes to 960; the
        // vertical centring stays.
        frame.moveLeft(area.left() + area.width() / 2);
        window->move(frame.topLeft());
    }
    // Must come before exec(): exec shows the window, and showEvent builds from these fields.
    // exec() blocks until the dialog is closed.
    window->setSource(mainWindow, source, fields);
    window->exec();
}

} // namespace dayloom
