/*
 * Builds the program's single menu bar out of named QActions. Each Untitled step adds one
 * top-level menu through appendMenu and then fills it through appendItems. appendItems finds that
 * menu again by its object name through FindNode, so every node must carry a name.
 * shared::MainMenuBar builds the bar on first use and keeps only a guarded pointer, so a call made
 * after the bar was destroyed builds a new one.
 */
#include "shell/MainMenuBar.h"

#include <QMenu>
#include <QPointer>

namespace {

// One menu item as data: object name, display text with & marking the mnemonic, and a shortcut in
// portable text. A brace list that leaves out role and context gets NoRole and WindowShortcut.
struct ItemDesign {
    const char *name;
    const char *text;
    const char *shortcut; // nullptr on separators: never set
    QAction::MenuRole role = QAction::NoRole;
    Qt::ShortcutContext context = Qt::WindowShortcut;
};

// The menu is parented to the bar, and its menuAction carries the name, so FindNode returns that
// action and node->menu() leads back to the menu.
QMenu *appendMenu(MainMenuBar *bar, const char *name, const char *text)
{
    auto *menu = new QMenu(bar);
    QAction *node = menu->menuAction();
    node->setObjectName(QLatin1String(name));
    node->setText(QString::fromUtf8(text));
    node->setVisible(true);
    node->setShortcut(QKeySequence());
    bar->addMenu(menu);
    return menu;
}

// "Cmd+Q" means the platform's command key with Q, which Qt spells Ctrl.
QKeySequence shortcutFrom(const QString &text)
{
    QString portable = text;
    // For example "Cmd+Z" becomes "Ctrl+Z", which Qt then parses as portable text.
    portable.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    return QKeySequence(portable, QKeySequence::PortableText);
}

void appendItems(MainMenuBar *bar, const char *menuName, std::initializer_list<ItemDesign> items)
{
    for (const ItemDesign &design : items) {
        const QString text = QString::fromUtf8(design.text);
        QMenu *menu = nullptr;
        // menuName must name a menu already added by appendMenu; the lookup repeats for every
        // item, and the assertion checks it in debug builds.
        if (QAction *node = bar->FindNode(QLatin1String(menuName)))
            menu = node->menu();
        Q_ASSERT(menu);
        auto *item = new QAction(menu);
        item->setObjectName(QLatin1String(design.name));
        // "-" marks a separator; Qt would draw that text beside the line, so it gets none.
        const bool separator = text == QLatin1String("-");
        if (!separator)
            item->setText(text);
        item->setVisible(true);
        item->setSeparator(separator);
        item->setMenuRole(design.role);
        item->setShortcutContext(design.context);
        // Separators pass nullptr and so get no setShortcut call at all.
        if (design.shortcut)
            item->setShortcut(shortcutFrom(QLatin1String(design.shortcut)));
        menu->addAction(item);
    }
}

// A guarded pointer turns null when the bar is destroyed, which makes the accessor build a fresh
// bar.
QPointer<MainMenuBar> sharedMenuBar;

} // namespace

// The order of these calls fixes the left-to-right order of File, Edit and Help in the bar.
MainMenuBar::MainMenuBar()
{
    Untitled0();
    Untitled1();
    Untitled2();
}

void MainMenuBar::Untitled0()
{
    appendMenu(this, "FileMenu", "&File");
    // Quitting by its shortcut works from every window of the game, not only from the one
    // that holds the menu bar.
    appendItems(this, "FileMenu",
                {{"FileQuit", "&Quit", "Cmd+Q", QAction::QuitRole, Qt::ApplicationShortcut}});
}

void MainMenuBar::Untitled1()
{
    // These items get no handlers in this file; the main window hides and disables the whole Edit
    // menu when it opens.
    appendMenu(this, "EditMenu", "&Edit");
    appendItems(this, "EditMenu",
                {{"EditUndo", "&Undo", "Cmd+Z"},
                 {"EditSeparator1", "-", nullptr},
                 {"EditCut", "Cu&t", "Cmd+X"},
                 {"EditCopy", "&Copy", "Cmd+C"},
                 {"EditPaste", "&Paste", "Cmd+V"},
                 {"EditClear", "&Delete", ""},
                 {"EditSeparator2", "-", nullptr},
                 {"EditSelectAll", "Select &All", "Cmd+A"}});
}

void MainMenuBar::Untitled2()
{
    appendMenu(this, "HelpMenu", "&Help");
    appendItems(this, "HelpMenu",
                {{"HelpRules", "Rules", ""},
                 {"HelpUserGuide", "User Guide", ""},
                 {"UntitledSeparator", "-", nullptr},
                 {"HelpAbout", "About", ""},
                 {"HelpLicenseAgreement", "License Agreement", ""}});
}

// findChild searches recursively by default, so both a menu's own action and the items inside any
// menu are found.
QAction *MainMenuBar::FindNode(const QString &name) const
{
    return findChild<QAction *>(name);
}

::MainMenuBar *shared::MainMenuBar()
{
    // Built without a parent; QMainWindow::setMenuBar later takes ownership when a window installs
    // it.
    if (!sharedMenuBar)
        sharedMenuBar = new ::MainMenuBar;
    return sharedMenuBar;
}
