#pragma once

#include <QMenuBar>

// The program's one menu bar: File, Edit and Help, every node named so that code finds it
// by name anywhere in the tree.
class MainMenuBar : public QMenuBar {
    Q_OBJECT

public:
    MainMenuBar();

    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Help

    // The menu node (a menu's own action or an item) of that name, or nullptr.
    QAction *FindNode(const QString &name) const;
};

namespace shared {
// Built on first use; the same instance after that, for as long as it lives.
::MainMenuBar *MainMenuBar();
} // namespace shared
