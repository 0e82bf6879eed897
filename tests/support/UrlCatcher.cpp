/*
 * Routes every file, http and https address opened while the catcher lives to Open; the destructor
 * unregisters all three schemes.
 */
#include "support/UrlCatcher.h"

#include <QDesktopServices>

namespace {
const char *const kSchemes[] = {"file", "http", "https"};
}

UrlCatcher::UrlCatcher()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
}

UrlCatcher::~UrlCatcher()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}
