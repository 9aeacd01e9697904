#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

class QApplication;
class QDBusVariant;

namespace dayloom {

// What the desktop asks of applications' colours.
enum class ColourScheme { NoPreference, Dark, Light };

// Reads a scheme name: "dark" or "light" (any case); anything else is no preference.
ColourScheme colourSchemeFromName(const QString &name);

// The desktop's wish: DAYLOOM_COLOUR_SCHEME ("dark"/"light") when set, then
// the freedesktop portal's "color-scheme" setting, then GTK_THEME's ":dark"
// suffix.
ColourScheme desktopColourScheme();

// Whether the palette draws light text on dark windows.
bool isDarkPalette(const QPalette &palette);

// The dark palette the program uses where the platform theme offers none.
QPalette darkPalette();

// Qt 6.4's platform themes give a light palette even when the desktop is set
// to dark. This puts the application on the desktop's scheme: at start and
// whenever the portal reports a change, the Fusion style with darkPalette()
// for dark, the platform's own style and palette otherwise; either style
// wrapped in DesktopStyle for the desktop's icons.
class DesktopLook final : public QObject {
    Q_OBJECT
public:
    explicit DesktopLook(QApplication &app);

    // Applies a scheme now (tests, and the portal's reports).
    void apply(ColourScheme scheme);
    ColourScheme applied() const { return m_applied; }

signals:
    void schemeChanged(dayloom::ColourScheme scheme);

private slots:
    // The portal's SettingChanged signal; a string-based slot, as QtDBus connects by signature.
    void portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void useStyle(const QString &name);

    QApplication &m_app;
    QString m_platformStyle;
    QString m_styleName;
    QPalette m_platformPalette;
    ColourScheme m_applied = ColourScheme::NoPreference;
};

} // namespace dayloom
