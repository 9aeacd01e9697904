/*
 * Fills a QChart from ChartData as ChartFields ask. fillChart clears the old series and axes, then
 * passes pie, bar or line charts to addPie, addBars or addLines. The bar and line builders add
 * their series and return the bottom axis. fillChart then adds a value axis on the left, attaches
 * both axes to every series, and sets ranges that keep zero in view. A line series is split at
 * points without a y into separate runs, each drawn with a marker image from chartMarker.
 * setLineOptions applies width and marker visibility to every line series. Series colours cycle
 * through six fixed colours by index.
 */
#include "chartseries.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QSet>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dayloom {

namespace {

QColor seriesColour(int index)
{
    static const QColor colours[] = {QColor(32, 96, 192),  QColor(208, 64, 48),  QColor(48, 160, 72),
                                     QColor(224, 160, 32), QColor(128, 64, 176), QColor(32, 160, 176)};
    // Six colours, so series 6 takes the colour of series 0 again.
    return colours[index % int(std::size(colours))];
}

int markerSize(int lineWidth)
{
    // A width of 2 gives 11 pixels. Marker images and setMarkerSize both use this, so they match.
    return 7 + 2 * lineWidth;
}

// Axis labels must differ from each other; a repeated one gets invisible blanks added.
QString uniqueLabel(const QString &label, QSet<QString> &used)
{
    // An empty label becomes a single space. "Rent" given three times yields "Rent", then "Rent"
    // with one zero-width space, then "Rent" with two.
    QString unique = label.isEmpty() ? QStringLiteral(" ") : label;
    while (used.contains(unique))
        unique += QChar(0x200B);
    used.insert(unique);
    return unique;
}

// Only series that qobject_cast accepts as T are returned, in the chart's order.
template <typename T> QList<T *> seriesOf(const QChart &chart)
{
    QList<T *> found;
    for (QAbstractSeries *series : chart.series())
        if (auto *s = qobject_cast<T *>(series))
            found << s;
    return found;
}

// Scale of the bottom axis the points' x values stand on.
enum class XScale { Numbers, Dates, Labels };

double axisX(const ChartPoint &point, XScale scale)
{
    // A date becomes milliseconds since the epoch at local midnight, the unit that
    // fromMSecsSinceEpoch reads back in addLines.
    if (scale == XScale::Dates)
        return double(QDateTime(serialDate(point.x), QTime(0, 0)).toMSecsSinceEpoch());
    return point.x;
}

// The runs of points between gaps.
QList<QList<QPointF>> segmentsOf(const ChartSeriesData &series, XScale scale)
{
    // A gap closes the current run only if it holds points, and a final empty run is dropped. So y
    // values 1, -, -, 2, 3, - give the runs [1] and [2, 3], and a series with no values gives no
    // runs.
    QList<QList<QPointF>> segments(1);
    for (const ChartPoint &point : series.points) {
        if (!point.y) {
            if (!segments.last().isEmpty())
                segments.append(QList<QPointF>());
            continue;
        }
        segments.last().append(QPointF(axisX(point, scale), *point.y));
    }
    if (segments.last().isEmpty())
        segments.removeLast();
    return segments;
}

void addPie(QChart &chart, const ChartData &data)
{
    // Only the first series is drawn. shown records the points that became slices, in slice order,
    // so legend marker i names the row of slice i.
    auto *pie = new QPieSeries;
    const ChartSeriesData &series = data.series.first();
    QList<const ChartPoint *> shown;
    for (const ChartPoint &point : series.points) {
        if (!point.y)
            continue;
        pie->append(QString(), *point.y);
        shown << &point;
    }
    chart.addSeries(pie);
    const QList<QPieSlice *> slices = pie->slices();
    for (QPieSlice *slice : slices) {
        // percentage() is a fraction: 0.25 becomes "25%".
        slice->setLabel(QString::number(slice->percentage() * 100, 'f', 0) + u'%');
        slice->setLabelVisible(true);
    }
    // The legend names the rows; the slice labels keep the percentages.
    const QList<QLegendMarker *> markers = chart.legend()->markers(pie);
    for (int i = 0; i < markers.size() && i < shown.size(); ++i)
        markers[i]->setLabel(chartLegendText(chartPie, 1, *shown[i]));
}

QAbstractAxis *addBars(QChart &chart, const ChartData &data, const QLocale &locale)
{
    const ChartSeriesData &first = data.series.first();
    QStringList categories;
    QSet<QString> used;
    // There is one category per point of the first series, points without a value included, so bar
    // index j lines up with category j.
    for (const ChartPoint &point : first.points)
        categories << uniqueLabel(chartCategoryText(first, point, locale), used);

    QAbstractBarSeries *bars = nullptr;
    if (data.series.size() == 1) {
        // One series: a bar per row in its own colour, so the legend can name the rows.
        bars = new QStackedBarSeries;
        for (int i = 0; i < first.points.size(); ++i) {
            const ChartPoint &point = first.points[i];
            if (!point.y)
                continue;
            auto *set = new QBarSet(chartLegendText(chartBar, 1, point));
            for (int j = 0; j < first.points.size(); ++j)
                set->append(j == i ? *point.y : 0.0);
            // The colour follows the sets already added, so rows skipped for lacking a value leave
            // no gap in the colours.
            set->setColor(seriesColour(int(bars->count())));
            bars->append(set);
        }
    } else {
        bars = new QBarSeries;
        for (int s = 0; s < data.series.size(); ++s) {
            auto *set = new QBarSet(data.series[s].title);
            for (const ChartPoint &point : data.series[s].points)
                set->append(point.y.value_or(0.0));
            set->setColor(seriesColour(s));
            bars->append(set);
        }
    }
    // drawBarDepth in the depth view reads this width back to place its faces.
    bars->setBarWidth(0.6);
    chart.addSeries(bars);
    auto *axis = new QBarCategoryAxis;
    axis->append(categories);
    return axis;
}

QAbstractAxis *addLines(QChart &chart, const ChartData &data, const ChartFields &fields, const QLocale &locale)
{
    const ChartSeriesData &first = data.series.first();
    // Dates take precedence over labels, and labels over plain numbers.
    const XScale scale = first.xIsDate ? XScale::Dates : data.usedLabels ? XScale::Labels : XScale::Numbers;
    for (int s = 0; s < data.series.size(); ++s) {
        const ChartSeriesData &series = data.series[s];
        const QColor colour = seriesColour(s);
        // Tracks whether this series already has its one legend entry.
        bool named = false;
        for (const QList<QPointF> &segment : segmentsOf(series, scale)) {
            auto *line = new QLineSeries;
            line->append(segment);
            line->setName(series.title);
            line->setColor(colour);
            QAbstractSeries *added = line;
            if (fields.TeeChartDrawArea) {
                // The area lies between the line and zero, whatever the axis shows below.
                // Its two edges belong to it and go with it.
                auto *area = new QAreaSeries;
                // The upper edge repeats the run, and the lower edge holds the same x values at
                // zero. As children of the area, both go when it is deleted.
                auto *upper = new QLineSeries(area);
                upper->append(segment);
                auto *lower = new QLineSeries(area);
                for (const QPointF &point : segment)
                    lower->append(point.x(), 0.0);
                area->setUpperSeries(upper);
                area->setLowerSeries(lower);
                area->setName(series.title);
                QColor fill = colour;
                // An alpha of 110 out of 255 lets the line and the grid show through the fill.
                fill.setAlpha(110);
                area->setBrush(fill);
                area->setPen(Qt::NoPen);
                chart.addSeries(area);
                added = area;
            }
            chart.addSeries(line);
            line->setLightMarker(chartMarker(s + 1, colour, markerSize(fields.TeeChartLineWidth)));
            // One legend entry per series, whatever the gaps cut it into.
            for (QLegendMarker *marker : chart.legend()->markers(line))
                marker->setVisible(!named && added == line);
            if (added != line)
                for (QLegendMarker *marker : chart.legend()->markers(added))
                    marker->setVisible(!named);
            named = true;
        }
    }
    // Width, marks and marker size go to every line series, the runs just added included.
    setLineOptions(chart, fields.TeeChartLineWidth, fields.TeeChartMarks);

    if (scale == XScale::Dates) {
        // Ticks on the data's own dates, each date once; a long run shows
        // every so many, so the labels never crowd.
        std::vector<double> dates;
        for (const ChartSeriesData &series : data.series)
            for (const ChartPoint &point : series.points)
                if (point.y)
                    dates.push_back(axisX(point, scale));
        std::sort(dates.begin(), dates.end());
        dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
        auto *axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        constexpr size_t kMostLabels = 20;
        // Every step-th date gets a label, with the step ceil(n/20): 45 dates give a step of 3 and
        // labels at dates 0, 3, ..., 42, which is 15 labels.
        const size_t step = std::max<size_t>(1, (dates.size() + kMostLabels - 1) / kMostLabels);
        for (size_t i = 0; i < dates.size(); i += step)
            axis->append(locale.toString(QDateTime::fromMSecsSinceEpoch(qint64(dates[i])).date(), QLocale::ShortFormat),
                         dates[i]);
        if (!dates.empty()) {
            constexpr double kDayMs = 24 * 60 * 60 * 1000.0;
            // A single date gets a day of room on each side, so the axis still has a span.
            const bool one = dates.front() == dates.back();
            axis->setRange(dates.front() - (one ? kDayMs : 0), dates.back() + (one ? kDayMs : 0));
        }
        return axis;
    }
    if (scale == XScale::Labels) {
        auto *axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        QSet<QString> used;
        for (const ChartPoint &point : first.points)
            if (point.y)
                axis->append(uniqueLabel(chartCategoryText(first, point, locale), used), point.x);
        // The range runs from -0.5 to n - 0.5, so 4 points give -0.5 to 3.5. With no points, the
        // lower bound of 1 gives -0.5 to 0.5.
        axis->setRange(-0.5, std::max<qsizetype>(1, first.points.size()) - 0.5);
        return axis;
    }
    // fillChart sets this numeric axis's range once the series are attached.
    return new QValueAxis;
}

} // namespace

QImage chartMarker(int seriesNumber, const QColor &colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(140), 1));
    painter.setBrush(colour);
    const QRectF box(1, 1, size - 2, size - 2);
    const QPointF c = box.center();
    const double r = box.width() / 2;
    // Shapes cycle with the series number: 1 is a circle, 2 a star, 3 a triangle, 4 a square, 5 a
    // cross, and 6 a circle again.
    switch ((seriesNumber - 1) % 5) {
    case 0:
        painter.drawEllipse(box);
        break;
    case 1: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // The ten vertices alternate between the full radius and 0.45 of it, starting straight
            // up at -π/2.
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double radius = i % 2 ? r * 0.45 : r;
            star << c + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        }
        painter.drawPolygon(star);
        break;
    }
    case 2:
        painter.drawPolygon(QPolygonF({QPointF(c.x(), box.top()), box.bottomRight(), box.bottomLeft()}));
        break;
    case 3:
        painter.drawRect(box);
        break;
    default: {
        // The cross is drawn in the full colour with a pen at least 2 pixels thick, or a fifth of
        // the size if that is thicker.
        painter.setPen(QPen(colour, std::max(2.0, size / 5.0)));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    }
    }
    return image;
}

void setLineOptions(QChart &chart, int width, bool marks)
{
    for (QAbstractSeries *series : chart.series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series)) {
            QPen pen = line->pen();
            pen.setWidth(width);
            // The new pen keeps the series colour along with the new width.
            pen.setColor(line->color());
            line->setPen(pen);
            line->setPointsVisible(marks);
            line->setMarkerSize(markerSize(width));
        }
    }
}

void fillChart(QChart &chart, const ChartData &data, const ChartFields &fields, const QLocale &locale)
{
    // removeAllSeries deletes the series. removeAxis only hands an axis back to the caller, so
    // each axis is deleted here.
    chart.removeAllSeries();
    for (QAbstractAxis *axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    // Missing data leaves the chart cleared and empty.
    if (data.series.isEmpty() || data.series.first().points.isEmpty())
        return;
    if (fields.TeeChartType == chartPie) {
        addPie(chart, data);
        return;
    }
    QAbstractAxis *x =
        fields.TeeChartType == chartBar ? addBars(chart, data, locale) : addLines(chart, data, fields, locale);
    auto *y = new QValueAxis;
    x->setTitleText(fields.xaxistitle);
    y->setTitleText(fields.yaxistitle);
    x->setLabelsAngle(-data.labelAngle);
    // Turned labels have room for their whole text.
    x->setTruncateLabels(data.labelAngle == 0);
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries *series : chart.series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // Room around the points, and zero in view so amounts compare by height.
    double low = 0;
    double high = 0;
    for (const ChartSeriesData &series : data.series)
        for (const ChartPoint &point : series.points)
            if (point.y) {
                low = std::min(low, *point.y);
                high = std::max(high, *point.y);
            }
    if (low == high)
        high = low + 1;
    // Integer labels are used only when every present value is whole; missing values don't count
    // against it.
    bool whole = true;
    for (const ChartSeriesData &series : data.series)
        for (const ChartPoint &point : series.points)
            whole = whole && (!point.y || std::floor(*point.y) == *point.y);
    y->setLabelFormat(whole ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    y->setRange(low, high + (high - low) * 0.05);
    y->applyNiceNumbers();
    // The bottom axis spans every point: attached one after another, the runs
    // between gaps would leave it at the last run's range.
    double first = std::numeric_limits<double>::max();
    double last = std::numeric_limits<double>::lowest();
    for (QLineSeries *line : seriesOf<QLineSeries>(chart))
        for (const QPointF &point : line->points()) {
            first = std::min(first, point.x());
            last = std::max(last, point.x());
        }
    // (Category axes, of labels or dates, have their range already.)
    if (first > last || qobject_cast<QCategoryAxis *>(x))
        return;
    if (auto *numbers = qobject_cast<QValueAxis *>(x))
        numbers->setRange(first, first == last ? first + 1 : last);
}

} // namespace dayloom
