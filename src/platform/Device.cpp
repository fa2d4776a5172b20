/*
 * Answers questions about the machine from Qt's own system information, and passes links and
 * quitting on to Qt.
 */
#include "platform/Device.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>

QString Device::runtimeVersion() const
{
    const QString product = QSysInfo::productType();
    const bool phone = product == "android" || product == "ios";
    return (phone ? product : QSysInfo::kernelType()).toUpper() + ' ' + qVersion();
}

QString Device::language() const
{
    const QLocale locale = QLocale::system();
    // The C locale is named "C", which is not a language code, so it is reported as "en".
    return locale.language() == QLocale::C ? "en" : locale.name();
}

QString Device::appAddress() const
{
    return "app:/" + QUrl::fromLocalFile(QCoreApplication::applicationFilePath()).fileName();
}

void Device::openInBrowser(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void Device::quit()
{
    QCoreApplication::quit();
}
