// The Help menu's commands: the About and license windows, and the two help documents that
// ship in the "Docs" folder beside the executable.
#include "info/winAbout.h"
#include "info/winLicense.h"
#include "shell/winMain.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {

// Says which document could not be shown and why, without holding up the command.
void tellDocumentFailed(QWidget *parent, const QString &document, const QString &fileName,
                        const QString &reason)
{
    auto *message = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Help"),
        QStringLiteral("The %1 document (%2) cannot be shown.").arg(document, fileName),
        QMessageBox::Ok, parent);
    message->setObjectName(QStringLiteral("HelpDocumentMessage"));
    message->setInformativeText(reason);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

// Formed anew on every request, so a folder put back while the game runs is found.
bool openHelpDocument(QWidget *parent, const QString &document, const QString &fileName)
{
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    const QString path = executableFolder.filePath(QStringLiteral("Docs/") + fileName);
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path)) {
        tellDocumentFailed(
            parent, document, fileName,
            QStringLiteral("It is missing from the Docs folder beside the program:\n%1")
                .arg(shownPath));
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        tellDocumentFailed(
            parent, document, fileName,
            QStringLiteral("No program on this system could open it:\n%1").arg(shownPath));
    }
    // The command itself was carried out, whatever became of the document.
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
    return openHelpDocument(this, QStringLiteral("Rules"), QStringLiteral("rules.html"));
}

bool winMain::_HelpUserGuide_Action()
{
    return openHelpDocument(this, QStringLiteral("User Guide"), QStringLiteral("guide.html"));
}
