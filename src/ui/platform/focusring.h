#pragma once

#include <QPointer>
#include <QWidget>

namespace dayloom {

// A frame drawn over the edge of a panel while the keyboard focus is anywhere
// inside it, so that a keyboard user sees which panel the keys go to. The
// plain styles mark a focused item view with a hairline at best, and none on
// a dark palette. The frame's colour is the palette's highlight, darkened or
// lightened until it stands out 3:1 from the window and the panel's base.
class FocusRing final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 2;

    // Follows `panel` (made a sibling of it, above it); the panel keeps its own size.
    explicit FocusRing(QWidget *panel);

    QWidget *panel() const { return m_panel; }
    // Whether the focus is inside the panel now (the ring is shown).
    bool panelHasFocus() const;
    // The ring's colour on a palette.
    static QColor ringColour(const QPalette &palette);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    QPointer<QWidget> m_panel;
};

} // namespace dayloom
