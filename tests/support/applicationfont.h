#pragma once
// The application's font made larger for a test: widgets made meanwhile take
// it, and it is back as it was when the scope ends, a failed check included.

#include <QApplication>
#include <QFont>

namespace dayloom::test {

class ApplicationFontScope {
public:
    // `pointSize` 0 leaves the font as it is.
    explicit ApplicationFontScope(int pointSize) : m_before(QApplication::font())
    {
        if (pointSize > 0) {
            QFont font = m_before;
            font.setPointSize(pointSize);
            QApplication::setFont(font);
        }
    }
    ~ApplicationFontScope() { restore(); }
    ApplicationFontScope(const ApplicationFontScope &) = delete;
    ApplicationFontScope &operator=(const ApplicationFontScope &) = delete;

    // Back to the font before, now (what was measured in the larger one stays measured).
    void restore() { QApplication::setFont(m_before); }

private:
    QFont m_before;
};

} // namespace dayloom::test
