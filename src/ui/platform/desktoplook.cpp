/*
 * Decides whether the application should look dark or light, and puts that choice on the
 * QApplication. desktopColourScheme() checks three sources in turn: the DAYLOOM_COLOUR_SCHEME
 * variable, a blocking Read of the freedesktop portal's appearance setting, and GTK_THEME.
 * DesktopLook's constructor records the platform's style name and palette, installs the wrapped
 * platform style, subscribes to the portal's SettingChanged signal and applies the first answer.
 * apply() then switches between Fusion with darkPalette() and the recorded platform pair. Later
 * portal reports reach apply() through portalSettingChanged(), unless the variable overrides them.
 */
#include "desktoplook.h"

#include "desktopstyle.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QStyle>

namespace dayloom {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColourSchemeKey = QStringLiteral("color-scheme");

// The portal's value: 1 prefers dark, 2 prefers light, 0 no preference.
ColourScheme fromPortalValue(QVariant value)
{
    // Read() wraps the value in a variant once more than ReadOne() does.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // Any value that is not a number maps to no preference, and so does any number other than 1 or
    // 2. For example, 1 gives Dark, while 3 or the string "abc" give NoPreference.
    bool ok = false;
    const uint code = value.toUInt(&ok);
    if (!ok)
        return ColourScheme::NoPreference;
    return code == 1 ? ColourScheme::Dark : code == 2 ? ColourScheme::Light : ColourScheme::NoPreference;
}

ColourScheme portalColourScheme()
{
    // Without a session bus, as outside a desktop session, there is nothing to ask.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return ColourScheme::NoPreference;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalSettings, QStringLiteral("Read"));
    // Read takes the namespace first and then the key.
    call << kAppearance << kColourSchemeKey;
    // A missing portal must not hold up the start for long.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 500);
    // An error reply, including a timeout after the 500 ms, counts as no preference rather than a
    // failure.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return ColourScheme::NoPreference;
    return fromPortalValue(reply.arguments().constFirst());
}

} // namespace

ColourScheme colourSchemeFromName(const QString &name)
{
    // " Dark " becomes "dark" and gives Dark. An unset variable reads as an empty string and gives
    // NoPreference.
    const QString trimmed = name.trimmed().toLower();
    if (trimmed == QLatin1String("dark"))
        return ColourScheme::Dark;
    if (trimmed == QLatin1String("light"))
        return ColourScheme::Light;
    return ColourScheme::NoPreference;
}

// Only a definite answer stops the search. A variable set to "auto" falls through to the portal,
// and a portal answer of Light stops before GTK_THEME is looked at.
ColourScheme desktopColourScheme()
{
    const ColourScheme forced = colourSchemeFromName(qEnvironmentVariable("DAYLOOM_COLOUR_SCHEME"));
    if (forced != ColourScheme::NoPreference)
        return forced;
    const ColourScheme portal = portalColourScheme();
    if (portal != ColourScheme::NoPreference)
        return portal;
    // "Adwaita:dark" or "Adwaita:DARK" gives Dark. No GTK_THEME suffix ever yields Light.
    if (qEnvironmentVariable("GTK_THEME").endsWith(QLatin1String(":dark"), Qt::CaseInsensitive))
        return ColourScheme::Dark;
    return ColourScheme::NoPreference;
}

bool isDarkPalette(const QPalette &palette)
{
    // Equal lightness counts as not dark.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QPalette darkPalette()
{
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(230, 230, 230);
    const QColor disabledText(128, 128, 128);
    // The constructor derives every role from the one colour. The sets below override most of
    // them, and any role not set keeps its derived value.
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(255, 90, 90));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Highlight, QColor(42, 110, 180));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::Link, QColor(120, 170, 255));
    palette.setColor(QPalette::LinkVisited, QColor(190, 150, 255));
    // The bevel roles are derived from the window colour, so they move with it if it is changed.
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Mid, window.darker(120));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    // Only the Disabled group is changed here, so active and inactive text keep the light colour.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    return palette;
}

// The platform style name and palette are captured in the initialiser list, before this object
// changes either. apply() restores exactly these later.
DesktopLook::DesktopLook(QApplication &app)
    : QObject(&app), m_app(app), m_platformStyle(app.style()->name()), m_platformPalette(app.palette())
{
    setObjectName(QStringLiteral("desktopLook"));
    // m_applied starts as NoPreference, so apply(NoPreference) below returns at once. This call is
    // what puts the DesktopStyle wrapper on in that case.
    useStyle(m_platformStyle);
    // The result is not checked. Without the signal, the scheme found at start stays.
    QDBusConnection::sessionBus().connect(kPortalService, kPortalPath, kPortalSettings,
                                          QStringLiteral("SettingChanged"), this,
                                          SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    apply(desktopColourScheme());
}

void DesktopLook::apply(ColourScheme scheme)
{
    // Repeated reports of the same scheme change nothing and emit nothing.
    if (scheme == m_applied)
        return;
    // Light and NoPreference both take the else branch but are stored as given, so applied()
    // reports the scheme requested, not the look chosen.
    m_applied = scheme;
    // A platform theme that already follows the desktop is left alone.
    if (scheme == ColourScheme::Dark && !isDarkPalette(m_platformPalette)) {
        // The platform's own style may draw with fixed light colours; Fusion follows the palette.
        useStyle(QStringLiteral("Fusion"));
        // The dark palette is used only when the platform palette is light. A platform that
        // already gives a dark palette keeps it even for Dark.
        m_app.setPalette(darkPalette());
    } else {
        useStyle(m_platformStyle);
        m_app.setPalette(m_platformPalette);
    }
    // The signal fires for each change of the stored scheme, even when the look stays the same,
    // such as Light after NoPreference.
    emit schemeChanged(scheme);
}

void DesktopLook::useStyle(const QString &name)
{
    // The name comparison ignores case because a style's name() may differ in case from the
    // factory key, such as "fusion" against "Fusion". The cast check reinstalls the wrapper if
    // something else replaced the application style.
    if (m_styleName.compare(name, Qt::CaseInsensitive) == 0 && qobject_cast<DesktopStyle *>(m_app.style()))
        return;
    // QApplication takes ownership of the new style and deletes the one it replaces.
    m_app.setStyle(new DesktopStyle(name));
    m_styleName = name;
}

void DesktopLook::portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    // The portal reports every setting change, so all others are ignored.
    if (group != kAppearance || key != kColourSchemeKey)
        return;
    // An explicit choice for this program outranks the desktop's.
    if (colourSchemeFromName(qEnvironmentVariable("DAYLOOM_COLOUR_SCHEME")) != ColourScheme::NoPreference)
        return;
    // variant() removes one wrapping, and fromPortalValue unwraps any further nesting.
    apply(fromPortalValue(value.variant()));
}

} // namespace dayloom
