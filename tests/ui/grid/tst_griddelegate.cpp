// The current cell's frame, drawn through the grid's delegate: on every
// background a page gives its cells (headings, finance colours, the
// selection, the plain base) it stands out 3:1 from the cell, on a light and
// on a dark palette.
#include <planner/plancatalogue.h>
#include <support/gridviewfixture.h>
#include <support/testenv.h>
#include <ui/grid/griddelegate.h>
#include <ui/platform/colourcontrast.h>

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

using namespace dayloom;

namespace {

const QRect kCell(0, 0, 90, 24);

QPalette palette(const QColor &base, const QColor &highlight)
{
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Window, base);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::Text, luminance(base) < 0.5 ? QColor(230, 230, 230) : QColor(0, 0, 0));
    return palette;
}

// One empty cell of that background (none: the base), drawn as the view draws it.
QImage drawnCell(const QColor &background, const QPalette &palette, QStyle::State state)
{
    QStandardItemModel model(1, 1);
    if (background.isValid())
        model.setData(model.index(0, 0), QBrush(background), Qt::BackgroundRole);
    GridDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = kCell;
    option.palette = palette;
    option.state = QStyle::State_Enabled | state;
    QImage image(kCell.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    return image;
}

// The edge pixels of every side, where the frame goes.
QList<QPoint> edgePoints()
{
    const QPoint centre = kCell.center();
    QList<QPoint> points;
    for (int inset = 0; inset < GridDelegate::kCurrentFrameWidth; ++inset)
        points << QPoint(kCell.left() + inset, centre.y()) << QPoint(kCell.right() - inset, centre.y())
               << QPoint(centre.x(), kCell.top() + inset) << QPoint(centre.x(), kCell.bottom() - inset);
    return points;
}

} // namespace

class TestGridDelegate : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Every background colour a page of any kind gives a cell.
    QList<QColor> m_backgrounds;

private slots:
    void initTestCase()
    {
        test::GridFixture f(m_env.planFolder());
        for (const PlanInfo &info : planCatalogue()) {
            f.build(info.kind);
            const QAbstractItemModel &model = *f.view->model();
            for (int row = 0; row < model.rowCount(); ++row)
                for (int column = 0; column < model.columnCount(); ++column) {
                    const QVariant fill = model.index(row, column).data(Qt::BackgroundRole);
                    if (fill.canConvert<QBrush>() && !m_backgrounds.contains(fill.value<QBrush>().color()))
                        m_backgrounds << fill.value<QBrush>().color();
                }
        }
        // The headings' colour and the white of the diary's days at least.
        QVERIFY2(m_backgrounds.size() >= 2, qPrintable(QString::number(m_backgrounds.size())));
        m_backgrounds << QColor(); // the palette's base
        // Colours a page read from a file may give its cells, the highlights' own and a mid grey among them.
        m_backgrounds << QColor(48, 140, 198) << QColor(42, 130, 218) << QColor(119, 119, 119) << QColor(255, 0, 0)
                      << QColor(0, 128, 0) << QColor(255, 255, 0) << QColor(0, 0, 128);
    }

    void theCurrentCellStandsOut_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("selected");
        const QPalette light = palette(QColor(255, 255, 255), QColor(48, 140, 198));
        const QPalette dark = palette(QColor(30, 30, 30), QColor(42, 130, 218));
        // A desktop whose highlight is close to the cells: the frame still stands out.
        const QPalette paleHighlight = palette(QColor(255, 255, 255), QColor(200, 220, 240));
        const QPalette dimHighlight = palette(QColor(30, 30, 30), QColor(50, 50, 60));
        QTest::newRow("light") << light << false;
        QTest::newRow("light, selected") << light << true;
        QTest::newRow("dark") << dark << false;
        QTest::newRow("dark, selected") << dark << true;
        QTest::newRow("light, pale highlight") << paleHighlight << false;
        QTest::newRow("dark, dim highlight") << dimHighlight << false;
    }
    void theCurrentCellStandsOut()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, selected);
        const QStyle::State state = selected ? QStyle::State_Selected : QStyle::State_None;
        for (const QColor &background : std::as_const(m_backgrounds)) {
            const QImage current = drawnCell(background, palette, state | QStyle::State_HasFocus);
            const QImage plain = drawnCell(background, palette, state);
            const QColor cell = current.pixelColor(kCell.center());
            const QString what = background.isValid() ? background.name() : QStringLiteral("base");
            QCOMPARE(plain.pixelColor(kCell.center()), cell);
            for (const QPoint &edge : edgePoints()) {
                const QColor frame = current.pixelColor(edge);
                // Without the focus the edge is the cell's own: the frame is what marks the current cell.
                QCOMPARE(plain.pixelColor(edge), cell);
                QVERIFY2(contrast(frame, cell) >= 3.0, qPrintable(QStringLiteral("%1: frame %2 on %3, %4:1")
                                                                      .arg(what, frame.name(), cell.name())
                                                                      .arg(contrast(frame, cell), 0, 'f', 2)));
            }
        }
    }
};

QTEST_MAIN(TestGridDelegate)
#include "tst_griddelegate.moc"
