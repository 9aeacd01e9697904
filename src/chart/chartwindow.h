#pragma once

#include <pages/chartdata.h>

#include <QDialog>

class QChart;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;

namespace dayloom {

class ChartDepthView;

// The "Chart" window: the savings amounts as a line, bar or pie chart, with the controls in a column at the
// right. Created once and kept; each use hands it the source of its data and the fields again.
class ChartWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ChartWindow(QWidget *parent = nullptr);

    // Where the data comes from and the look to show next; the source's showInfo reports input errors.
    void setSource(QWidget *callingform, const ChartSource &source, const ChartFields &fields);
    const ChartFields &fields() const { return m_fields; }

    // What showing the window does: the controls from the fields, then the chart.
    void showFields();
    void BuildChart();

    // The chart on show; each build makes a new one.
    QChart *chart() const { return m_chart; }
    ChartDepthView *chartView() const { return m_view; }
    // The chart as a picture, as Copy puts it on the clipboard.
    QImage chartImage() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QChart *newChart() const;
    void setChartType(int index);
    void setMarks(bool on);
    void setLineWidth(int width);
    void setDrawArea(bool on);
    void setThreeD(bool on);
    void copyChart();
    void printChart();
    void applyLineOptions();
    void layOutControls();
    void updateControlVisibility();

    QWidget *callingform = nullptr;
    ChartSource m_source;
    ChartFields m_fields;
    bool m_settingControls = false;

    QChart *m_chart = nullptr;
    ChartDepthView *m_view = nullptr;
    QWidget *m_controls = nullptr;
    // What the controls need with every one of them shown: the column keeps its width whatever the chart type.
    int m_controlsWidth = 0;
    QComboBox *charttypecombo = nullptr;
    QCheckBox *markcb = nullptr;
    QLabel *linewidthlabel = nullptr;
    QSpinBox *linewidthse = nullptr;
    QCheckBox *drawareacb = nullptr;
    QCheckBox *threedcb = nullptr;
    QGroupBox *seriesgb = nullptr;
    QRadioButton *columnsrb = nullptr;
    QPushButton *copybtn = nullptr;
    QPushButton *printchartbtn = nullptr;
    QPushButton *closebtn = nullptr;
    QStatusBar *statusLine = nullptr;
};

} // namespace dayloom
