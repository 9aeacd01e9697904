/*
 * Sets up a session tied to a shown grid view, so a test can build a page and then click or select
 * cells through the real view. The scripted messages and files are declared first because the
 * session is built on them, and the session must exist before the view that takes it.
 */
#pragma once

#include "scriptedfiles.h"
#include "scriptedmessages.h"

#include <session/session.h>
#include <ui/grid/gridview.h>

#include <QDate>
#include <QTest>

#include <memory>

namespace dayloom::test {

// A session with its grid view on screen, for driving pages through the view.
struct GridFixture {
    ScriptedMessages messages;
    ScriptedFiles files;
    std::unique_ptr<Session> session;
    std::unique_ptr<GridView> view;

    // Runs before any member is destroyed. The view is destroyed before the session, so the
    // session is cut off from the view first.
    ~GridFixture() { session->setEditors(nullptr); }

    explicit GridFixture(const QString &planFolder, QSize size = QSize(900, 600))
    {
        session = std::make_unique<Session>(messages, files);
        session->setPlanFolder(planFolder);
        // A fixed clock on the same day that build() lays pages out for.
        session->setClock([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 0)); });
        view = std::make_unique<GridView>(*session);
        session->setEditors(view.get());
        view->resize(size);
        view->show();
    }

    void build(tplantype kind)
    {
        session->setCurrentPlan(kind);
        session->BuildPage(kind, QDate(2026, 12, 14), true, false);
    }

    PageGrid &grid() { return session->grid(); }
    // Takes the column first, unlike the model's index(), which takes the row first.
    QModelIndex index(int column, int row) const { return view->model()->index(row, column); }
    QPoint centre(int column, int row) const { return view->visualRect(index(column, row)).center(); }

    // The first cell of a column at or below `fromRow` that has the kind.
    int rowOfKind(int column, CellKind kind, int fromRow = 0)
    {
        for (int row = fromRow; row < grid().rowCount(); ++row) {
            if (grid().kind(column, row) == kind && !grid().isCovered(column, row))
                return row;
        }
        return -1;
    }

    void click(int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // Scrolls first so that the cell's centre lies inside the viewport the click goes to.
        view->scrollTo(index(column, row));
        QTest::mouseClick(view->viewport(), button, {}, centre(column, row));
    }

    void makeCurrent(int column, int row) { view->setCurrentIndex(index(column, row)); }
};

} // namespace dayloom::test
