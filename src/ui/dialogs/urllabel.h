#pragma once

#include <QColor>
#include <QLabel>
#include <QUrl>

#include <functional>

namespace dayloom {

// A label that acts as a link: underlined and highlighted under the pointer, and a click opens its web address,
// file or program with the system, or the mail program for a mail address.
class TURLLabel final : public QLabel {
    Q_OBJECT
public:
    explicit TURLLabel(QWidget *parent = nullptr);

    QString URL() const { return m_url; }
    // Also the caption while the caption is empty or still the label's name.
    void setURL(const QString &url);
    QString EmailAddress;
    QString EmailSubject;
    // When set, a click (or Enter or Space while it has the focus) calls this instead of opening anything.
    std::function<void()> Activated;
    QColor HighlightFontColor = QColor(Qt::red);
    bool ColorChange = true;

    // What a click opens: "mailto:" + address (+ "?subject=" + subject) when the mail address or the URL looks
    // like one, else the URL; empty when there is nothing to open.
    QUrl clickTarget() const;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void activate();

    QColor fontColour() const;
    void setFontColour(const QColor &colour);

    QString m_url;
    QColor m_remembered;
};

// The colour link labels are drawn in.
inline QColor linkLabelColour()
{
    return QColor(56, 121, 190);
}

} // namespace dayloom
