/*
 * Checks the main window's one menu bar: the shared accessor and the window return the same bar,
 * its three menus and their items come in a fixed order under fixed object names, each node has
 * its expected text, shortcut, separator flag and menu role, each name resolves to exactly one
 * action that the matching winMain accessor also returns, the Help separator paints only its line,
 * and the Edit menu starts hidden and disabled. One window made in initTestCase serves every test
 * function, so whatever one test leaves behind is what the next one sees.
 */
#include "support/TestMain.h"
#include "support/winMainProbe.h"

#include "shell/MainMenuBar.h"

#include <QMenu>
#include <QtTest>

// The one menu bar: its tree of named nodes and the window's accessors into it.
class MenuBarTest : public QObject {
    Q_OBJECT

private slots:
    // Built once for the whole class; QtTest runs the slots below in declaration order against
    // this same window.
    void initTestCase() { window = winMainProbe::freshWindow(); }

    void accessorBuildsOneBar();
    void menusHoldTheirItemsInOrder();
    void itemsHaveTheirTextsAndShortcuts_data();
    void itemsHaveTheirTextsAndShortcuts();
    void everyNameIsFoundOnce();
    void helpSeparatorDrawsOnlyItsLine();
    void editMenuIsHiddenAndDisabledAfterOpening();

private:
    winMain *window = nullptr;
};

void MenuBarTest::accessorBuildsOneBar()
{
    // Compares pointers: a second call must hand back the bar the first one produced, not build
    // another.
    QCOMPARE(shared::MainMenuBar(), shared::MainMenuBar());
    // The window must show the shared bar itself rather than a bar of its own.
    QCOMPARE(window->menuBar(), shared::MainMenuBar());
}

void MenuBarTest::menusHoldTheirItemsInOrder()
{
    const QList<QAction *> menus = window->menuBar()->actions();
    QStringList menuNames;
    for (QAction *menu : menus)
        menuNames << menu->objectName();
    // A menu bar's actions are the actions behind its top-level menus, so their object names give
    // the menus' order.
    QCOMPARE(menuNames, (QStringList{"FileMenu", "EditMenu", "HelpMenu"}));

    const QList<QStringList> expected = {
        {"FileQuit"},
        {"EditUndo", "EditSeparator1", "EditCut", "EditCopy", "EditPaste", "EditClear",
         "EditSeparator2", "EditSelectAll"},
        {"HelpRules", "HelpUserGuide", "UntitledSeparator", "HelpAbout", "HelpLicenseAgreement"}};
    // Pairs menu m with expected[m]; QCOMPARE returns from the test on failure, so this loop only
    // runs once exactly three menus were found.
    for (int m = 0; m < menus.size(); ++m) {
        QStringList items;
        // menu() is the QMenu behind the top-level action; separators are actions in it too, which
        // is why they carry names in the expected lists.
        for (QAction *item : menus[m]->menu()->actions())
            items << item->objectName();
        QCOMPARE(items, expected[m]);
    }
}

void MenuBarTest::itemsHaveTheirTextsAndShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("separator");

    // A separator is marked by the text "-" here; on screen it shows no text at all.
    auto row = [](const char *name, const char *text, const QKeySequence &shortcut) {
        // An exact byte comparison, so only the text "-" marks a separator: "Cu&t" gives false and
        // keeps its text, "-" gives true and an empty expected text.
        const bool separator = QByteArray(text) == "-";
        QTest::newRow(name) << QString::fromLatin1(name)
                            << (separator ? QString() : QString::fromLatin1(text)) << shortcut
                            << separator;
    };
    // Menus and most items have no shortcut; {} builds an empty QKeySequence, and the check below
    // requires that emptiness.
    row("FileMenu", "&File", {});
    row("EditMenu", "&Edit", {});
    row("HelpMenu", "&Help", {});
    row("FileQuit", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q));
    row("EditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    row("EditSeparator1", "-", {});
    row("EditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X));
    row("EditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    row("EditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    // EditClear reads "&Delete" yet has no shortcut, unlike its neighbours.
    row("EditClear", "&Delete", {});
    row("EditSeparator2", "-", {});
    row("EditSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A));
    row("HelpRules", "Rules", {});
    row("HelpUserGuide", "User Guide", {});
    row("UntitledSeparator", "-", {});
    row("HelpAbout", "About", {});
    row("HelpLicenseAgreement", "License Agreement", {});
}

void MenuBarTest::itemsHaveTheirTextsAndShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, separator);

    // The lookup goes through the shared bar's FindNode by object name, so a node that is missing
    // or misnamed fails here before any property is read.
    QAction *node = shared::MainMenuBar()->FindNode(name);
    QVERIFY(node);
    QCOMPARE(node->text(), text);
    QCOMPARE(node->shortcut(), shortcut);
    QCOMPARE(node->isSeparator(), separator);
    // Only FileQuit may carry QuitRole: any other node with that role, or FileQuit without it,
    // fails the comparison.
    QCOMPARE(node->menuRole() == QAction::QuitRole, name == QLatin1String("FileQuit"));
    // EditMenu is left out because it is hidden once the window has opened, as the last test
    // requires.
    if (name != QLatin1String("EditMenu"))
        QVERIFY(node->isVisible());
}

void MenuBarTest::everyNameIsFoundOnce()
{
    using Accessor = QAction *(winMain::*)() const;
    // Pairs each object name with the winMain accessor that must return that node; the accessors
    // are called through member-function pointers below.
    const std::pair<const char *, Accessor> accessors[] = {
        {"HelpMenu", &winMain::HelpMenu},
        {"HelpLicenseAgreement", &winMain::HelpLicenseAgreement},
        {"HelpAbout", &winMain::HelpAbout},
        {"UntitledSeparator", &winMain::UntitledSeparator},
        {"HelpUserGuide", &winMain::HelpUserGuide},
        {"HelpRules", &winMain::HelpRules},
        {"EditMenu", &winMain::EditMenu},
        {"EditSelectAll", &winMain::EditSelectAll},
        {"EditSeparator2", &winMain::EditSeparator2},
        {"EditClear", &winMain::EditClear},
        {"EditPaste", &winMain::EditPaste},
        {"EditCopy", &winMain::EditCopy},
        {"EditCut", &winMain::EditCut},
        {"EditSeparator1", &winMain::EditSeparator1},
        {"EditUndo", &winMain::EditUndo},
        {"FileMenu", &winMain::FileMenu},
        {"FileQuit", &winMain::FileQuit}};
    for (const auto &[name, accessor] : accessors) {
        // findChildren searches recursively, so items inside the menus are found from the bar; a
        // count other than one catches both a missing and a duplicated name.
        const auto found = window->menuBar()->findChildren<QAction *>(QLatin1String(name));
        QCOMPARE(found.size(), 1);
        // The accessor must return the very object found by name, not an equal-looking copy.
        QCOMPARE((window->*accessor)(), found.first());
    }
    // A menu is found as readily as an item inside one.
    QCOMPARE(window->EditMenu()->menu()->title(), QStringLiteral("&Edit"));
    // contains compares pointers, so the Help menu must hold the same action the HelpRules
    // accessor returns.
    QVERIFY(window->HelpMenu()->menu()->actions().contains(window->HelpRules()));
}

// Left of the middle of the Help menu's separator there is only the menu's background and the
// line itself, unbroken: no text beside the line, whatever the font.
void MenuBarTest::helpSeparatorDrawsOnlyItsLine()
{
    // The Help menu is popped up and waited on until exposed so that grab() returns its painted
    // pixels; the separator's geometry is read before close() hides it.
    QMenu *help = window->HelpMenu()->menu();
    help->popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QImage image = help->grab().toImage();
    const QRect separator = help->actionGeometry(window->UntitledSeparator());
    help->close();

    const auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) <= 10 && qAbs(a.green() - b.green()) <= 10 &&
               qAbs(a.blue() - b.blue()) <= 10;
    };
    // The grabbed image is in device pixels while geometry is logical: at ratio 2, logical point
    // (10, 3) is read from pixel (20, 6).
    const qreal ratio = image.devicePixelRatio();
    const auto pixel = [&](int x, int y) {
        return image.pixelColor(int(x * ratio), int(y * ratio));
    };
    // The middle column is where the line is looked for; the background colour is sampled on the
    // separator box's top row, taken to be free of the line.
    const int middle = separator.center().x();
    const QColor background = pixel(middle, separator.top());
    // The item's box may reach into the menu's frame, which is no part of the separator.
    int left = separator.left();
    // Starting at the box's left edge, moves right past frame pixels until one matches the
    // background, so the scan below covers only the separator's own area.
    while (left < middle && !near(pixel(left, separator.top()), background))
        ++left;

    int lineRows = 0;
    // A row counts as a line row when its middle pixel differs from the background by more than 10
    // in some channel.
    for (int y = separator.top(); y <= separator.bottom(); ++y) {
        const QColor line = pixel(middle, y);
        const bool onLine = !near(line, background);
        lineRows += onLine;
        // Within a line row each pixel from the left edge to the middle must be background, then
        // line colour; a background pixel after the line has started, or any third colour, fails
        // with its coordinates.
        bool lineStarted = false;
        for (int x = left; x <= middle; ++x) {
            const QColor seen = pixel(x, y);
            const QString where = QStringLiteral("(%1, %2)").arg(x).arg(y);
            if (!onLine) {
                QVERIFY2(near(seen, background), qPrintable(where));
            } else if (near(seen, line)) {
                lineStarted = true;
            } else {
                // Only the margin before the line may be background; no gap once it started.
                QVERIFY2(!lineStarted && near(seen, background), qPrintable(where));
            }
        }
    }
    // At least one row must hold the line, otherwise the separator painted nothing at all.
    QVERIFY(lineRows > 0);
}

void MenuBarTest::editMenuIsHiddenAndDisabledAfterOpening()
{
    // The Edit menu's action is both disabled and hidden, while File and Help stay visible.
    QVERIFY(!window->EditMenu()->isEnabled());
    QVERIFY(!window->EditMenu()->isVisible());
    QVERIFY(window->FileMenu()->isVisible());
    QVERIFY(window->HelpMenu()->isVisible());
}

PENTORO_TEST_MAIN(MenuBarTest)
#include "tst_menubar.moc"
