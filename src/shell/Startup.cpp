#include "shell/Startup.h"

#include "shell/App.h"
#include "shell/MainMenuBar.h"
#include "shell/winMain.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace {

int gArgc = 0;
char **gArgv = nullptr;
std::unique_ptr<App> gApp;
int gExitStatus = 0;

} // namespace

void Startup::SetArguments(int argc, char **argv)
{
    gArgc = argc;
    gArgv = argv;
}

void Startup::_Main()
{
    _EarlyStartup();
    // Qt has finished its own initialisation once the application object exists.
    _LateStartup();
    gExitStatus = QCoreApplication::exec();
}

void Startup::_EarlyStartup()
{
    // Qt 6 always draws for high-resolution screens and follows the system's dark
    // appearance through the platform palette, so both switches are on by default.
    // The roll button is a styled QPushButton: there is no control library to bind.
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

void Startup::_InitFileTypes()
{
    // The game opens no documents.
}

void Startup::_NewAppInstance()
{
    gApp = std::make_unique<App>(gArgc, gArgv);
    gApp->SetVersionData(
        {1, 1, 0, 0, 3, QStringLiteral("Talvik Software"), QStringLiteral("1.1.0.0"), QString()});
    // Until a window adopts it, a menu bar without a parent is the application's own
    // (on macOS the global one); the main window then installs this same instance.
    shared::MainMenuBar();
}

void Startup::_ApplicationAddMenuHandlers()
{
    // Every command is answered by the main window.
}

void Startup::_LateStartup()
{
    _MakeDefaultView();
}

void Startup::_MakeDefaultView()
{
    shared::winMain();
}

int Startup::ExitStatus()
{
    return gExitStatus;
}

void Startup::Finish()
{
    // Windows outliving the application object would be destroyed without it.
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (!widget->parentWidget())
            windows.append(widget);
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    gApp.reset();
}
