#include "shell/winMain.h"

#include "shell/MainMenuBar.h"
#include "toolkit/FixedColors.h"
#include "toolkit/Random.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QPointer>

namespace {

constexpr QSize kContentSize(580, 609);
QPointer<winMain> sharedWindow;

} // namespace

winMain::winMain() = default;
winMain::~winMain() = default;

void winMain::Layout()
{
    setMenuBar(shared::MainMenuBar());

    // Only the content area is white: the menu bar keeps the system's colours, so its texts
    // stay readable in a dark appearance.
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(kContentSize);
    SetBackgroundColor(content, Qt::white);
    setCentralWidget(content);

    setWindowTitle(QStringLiteral("Talvik Pentoro"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // The content area is fixed, so the window takes exactly its size plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void winMain::CreateControls()
{
    _CreateControls0();
}

void winMain::Event_Opening()
{
    EditMenu()->setEnabled(false);
    EditMenu()->setVisible(false);
    mRand = std::make_unique<Random>();
    SetupGame();
}

void winMain::Event_Closing()
{
    QCoreApplication::exit(0);
}

void winMain::closeEvent(QCloseEvent *event)
{
    Event_Closing();
    event->accept();
}

::winMain *shared::winMain()
{
    if (!sharedWindow) {
        auto *window = new ::winMain;
        // Registered before it opens, so code running during the opening finds this window.
        sharedWindow = window;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->Layout();
        window->CreateControls();
        window->AddMenuHandlers(window);
        window->Event_Opening();
        window->show();
    }
    return sharedWindow;
}
