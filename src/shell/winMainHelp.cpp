// The Help menu's commands: the About and license windows, and the two help documents that
// ship in the "Docs" folder beside the executable.
#include "info/winAbout.h"
#include "info/winLicense.h"
#include "shell/winMain.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

// Formed anew on every request; whether the file exists is the system's business.
bool openHelpDocument(const QString &fileName)
{
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    const QString path = executableFolder.filePath(QStringLiteral("Docs/") + fileName);
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return true;
}

// Modeless, with no parent: the call returns at once and the main window stays usable.
bool showInFront(QWidget *window)
{
    if (!window)
        return false;
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace

bool winMain::_HelpAbout_Action()
{
    return showInFront(shared::winAbout());
}

bool winMain::_HelpLicenseAgreement_Action()
{
    return showInFront(shared::winLicense());
}

bool winMain::_HelpRules_Action()
{
    return openHelpDocument(QStringLiteral("rules.html"));
}

bool winMain::_HelpUserGuide_Action()
{
    return openHelpDocument(QStringLiteral("guide.html"));
}
