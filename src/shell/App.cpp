/*
 * Wraps QApplication to hold a VersionRecord. shared::App casts the running instance back, and the
 * result is null for a non-App instance.
 */
#include "shell/App.h"

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

void App::SetVersionData(const VersionRecord &record)
{
    mVersion = record;
    setApplicationVersion(record.ShortVersion);
    setOrganizationName(record.LongVersion);
}

::App *shared::App()
{
    return qobject_cast<::App *>(QCoreApplication::instance());
}
