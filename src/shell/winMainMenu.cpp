/*
 * Reaches the shared menu bar's items by name and binds five of them to the window's command
 * methods. menuItem asks the bar installed on this window for the action with a given object name,
 * and each accessor wraps one name. AddMenuHandlers must run after Layout has installed the bar.
 */
#include "shell/MainMenuBar.h"
#include "shell/winMain.h"

#include <QCoreApplication>

QAction *winMain::menuItem(const char *name) const
{
    // qobject_cast gives nullptr when the window's bar is not a MainMenuBar, and then every
    // accessor returns nullptr.
    const auto *bar = qobject_cast<const MainMenuBar *>(menuBar());
    return bar ? bar->FindNode(QLatin1String(name)) : nullptr;
}

// clang-format off
QAction *winMain::HelpMenu() const { return menuItem("HelpMenu"); }
QAction *winMain::HelpLicenseAgreement() const { return menuItem("HelpLicenseAgreement"); }
QAction *winMain::HelpAbout() const { return menuItem("HelpAbout"); }
QAction *winMain::UntitledSeparator() const { return menuItem("UntitledSeparator"); }
QAction *winMain::HelpUserGuide() const { return menuItem("HelpUserGuide"); }
QAction *winMain::HelpRules() const { return menuItem("HelpRules"); }
QAction *winMain::EditMenu() const { return menuItem("EditMenu"); }
QAction *winMain::EditSelectAll() const { return menuItem("EditSelectAll"); }
QAction *winMain::EditSeparator2() const { return menuItem("EditSeparator2"); }
QAction *winMain::EditClear() const { return menuItem("EditClear"); }
QAction *winMain::EditPaste() const { return menuItem("EditPaste"); }
QAction *winMain::EditCopy() const { return menuItem("EditCopy"); }
QAction *winMain::EditCut() const { return menuItem("EditCut"); }
QAction *winMain::EditSeparator1() const { return menuItem("EditSeparator1"); }
QAction *winMain::EditUndo() const { return menuItem("EditUndo"); }
QAction *winMain::FileMenu() const { return menuItem("FileMenu"); }
QAction *winMain::FileQuit() const { return menuItem("FileQuit"); }
// clang-format on

void winMain::AddMenuHandlers(QObject *target)
{
    auto *window = qobject_cast<winMain *>(target);
    Q_ASSERT(window);
    // Only these five items are bound and the Edit items are left out. The lambda below discards
    // each command's bool result.
    const std::pair<QAction *, bool (winMain::*)()> bindings[] = {
        {FileQuit(), &winMain::_FileQuit_Action},
        {HelpAbout(), &winMain::_HelpAbout_Action},
        {HelpLicenseAgreement(), &winMain::_HelpLicenseAgreement_Action},
        {HelpRules(), &winMain::_HelpRules_Action},
        {HelpUserGuide(), &winMain::_HelpUserGuide_Action},
    };
    for (const auto &[item, handler] : bindings)
        connect(item, &QAction::triggered, window, [window, handler] { (window->*handler)(); });
}

bool winMain::_FileQuit_Action()
{
    // exit only asks the event loop to end with code 0. The call returns here, and exec returns
    // once control gets back to the loop.
    QCoreApplication::exit(0);
    return true;
}
