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

// Says which document could not be shown, why and where it was looked for, without holding up
// the command.
void tellDocumentFailed(QWidget *parent, const QString &document, const QString &fileName,
                        const QString &reason, const QString &path)
{
    auto *message = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Help"),
        QStringLiteral("The %1 document (%2) cannot be shown.").arg(document, fileName),
        QMessageBox::Ok, parent);
    message->setObjectName(QStringLiteral("HelpDocumentMessage"));
    message->setInformativeText(reason + QStringLiteral(":\n") + QDir::toNativeSeparators(path));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

// Why the document cannot be handed to the system, or nothing when it can. The folder comes
// first: one that cannot be searched hides whether the document is in it.
QString whyNotShown(const QFileInfo &docs, const QFileInfo &document)
{
    if (docs.exists() && !(docs.isDir() && docs.isExecutable()))
        return QStringLiteral("It cannot be read, because the Docs folder beside the program "
                              "cannot be read");
    if (!document.exists())
        return QStringLiteral("It is missing from the Docs folder beside the program");
    if (!document.isFile() || !document.isReadable())
        return QStringLiteral("It is in the Docs folder beside the program but cannot be read");
    return {};
}

// Formed anew on every request, so a folder put back while the game runs is found.
bool openHelpDocument(QWidget *parent, const QString &document, const QString &fileName)
{
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    const QFileInfo docs(executableFolder.filePath(QStringLiteral("Docs")));
    const QFileInfo file(QDir(docs.filePath()).filePath(fileName));
    QString reason = whyNotShown(docs, file);
    // Where an opener starts but finds no browser, the system alone decides what is shown.
    if (reason.isEmpty() && !QDesktopServices::openUrl(QUrl::fromLocalFile(file.filePath())))
        reason = QStringLiteral("No program on this system could open it");
    if (!reason.isEmpty())
        tellDocumentFailed(parent, document, fileName, reason, file.filePath());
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
