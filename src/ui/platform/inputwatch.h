#pragma once

#include <QObject>

class QWidget;

namespace dayloom {

// Key and mouse input anywhere in the program, seen before the widget it is
// meant for. Watches the application from its making to its end.
class InputWatch final : public QObject {
    Q_OBJECT
public:
    explicit InputWatch(QObject *parent);
    ~InputWatch() override;

signals:
    // Any key, click, wheel or mouse move: somebody is at the computer.
    void activity();
    // A key pressed or a mouse button pressed in `window`: the person does something there.
    void action(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace dayloom
