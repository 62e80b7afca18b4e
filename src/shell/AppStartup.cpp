#include "shell/AppStartup.h"

#include "shell/Branding.h"
#include "shell/LinkManager.h"
#include "shell/TranslationChoice.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleFactory>

void AppStartup::prepareHighDpi()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QString AppStartup::run()
{
    applyIdentity();
    applyStyle();
    const QString code = TranslationChoice::installForProcess();
    LinkManager::instance()->setLanguage(code);
    applyStyleSheet();
    return code;
}

void AppStartup::applyIdentity()
{
    // Before anything opens the settings store: QSettings takes its location from these.
    QCoreApplication::setApplicationName(QString::fromUtf8(Branding::applicationName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Branding::applicationVersion));
    QCoreApplication::setOrganizationName(QString::fromUtf8(Branding::organizationName));
    QCoreApplication::setOrganizationDomain(QString::fromUtf8(Branding::webDomain));
}

void AppStartup::applyStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(palette());
    QApplication::setFont(font());
}

QPalette AppStartup::palette()
{
    struct RoleColour
    {
        QPalette::ColorRole role;
        QRgb colour;
    };
    // A pale blue highlight with blue text instead of the usual dark one.
    static const RoleColour roles[] = {
        {QPalette::Window, 0xFFFFFF},        {QPalette::WindowText, 0x1E1E32},
        {QPalette::Base, 0xFFFFFF},          {QPalette::AlternateBase, 0xF5F5FA},
        {QPalette::Text, 0x1E1E32},          {QPalette::Button, 0xFFFFFF},
        {QPalette::ButtonText, 0x1E1E32},    {QPalette::Highlight, 0xDBEAFE},
        {QPalette::HighlightedText, 0x2563EB}, {QPalette::ToolTipBase, 0xFFFFFF},
        {QPalette::ToolTipText, 0x1E1E32},
    };
    QPalette palette = QApplication::style() ? QApplication::style()->standardPalette()
                                             : QPalette();
    for (const RoleColour &entry : roles) {
        const QBrush brush{QColor(entry.colour), Qt::SolidPattern};
        // One colour for every group: inactive and disabled widgets get their
        // look from the style sheet, not from a shifted palette.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setBrush(group, entry.role, brush);
    }
    return palette;
}

QFont AppStartup::font()
{
    QFont font(QStringLiteral("Segoe UI"), 9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void AppStartup::applyStyleSheet()
{
    QFile file(QStringLiteral(":/styles/main.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return; // Fusion, palette and font still give a usable look.
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    file.close();
}
