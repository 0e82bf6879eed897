// The Help menu's four commands, chosen through the real menu items: the two help documents
// beside the executable, and the About and license windows with their own lives.
#include "info/winAbout.h"
#include "info/winLicense.h"
#include "shell/winMain.h"
#include "support/TestMain.h"
#include "support/UrlCatcher.h"
#include "support/WindowCount.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

QAction *helpItem(const QString &name)
{
    winMain *window = shared::winMain();
    if (name == QLatin1String("HelpRules"))
        return window->HelpRules();
    if (name == QLatin1String("HelpUserGuide"))
        return window->HelpUserGuide();
    if (name == QLatin1String("HelpAbout"))
        return window->HelpAbout();
    return window->HelpLicenseAgreement();
}

QString besideExecutable(const QString &relativePath)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(relativePath);
}

// What a test does to the help documents beside the executable.
enum class Change {
    None,
    Remove,
    FolderInstead, // a folder of the same name where the file or folder was
    FileInstead,   // an empty file of the same name where the file or folder was
    Lock,          // no permissions at all
};

// Makes the change to the file or folder at path and returns what undoes it.
std::function<void()> makeChange(Change change, const QString &path)
{
    const QString away = path + QStringLiteral(".away");
    switch (change) {
    case Change::None:
        return [] {};
    case Change::Lock: {
        const QFile::Permissions permissions = QFile::permissions(path);
        QFile::setPermissions(path, {});
        return [=] { QFile::setPermissions(path, permissions); };
    }
    case Change::Remove:
    case Change::FolderInstead:
    case Change::FileInstead:
        break;
    }
    QFile::rename(path, away);
    if (change == Change::FolderInstead)
        QDir().mkdir(path);
    if (change == Change::FileInstead)
        QFile(path).open(QIODevice::WriteOnly);
    return [=] {
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
        QFile::rename(away, path);
    };
}

QList<QMessageBox *> shownMessages()
{
    QList<QMessageBox *> shown;
    for (QMessageBox *box : shared::winMain()->findChildren<QMessageBox *>())
        if (box->isVisible())
            shown.append(box);
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestHelpMenu : public QObject {
    Q_OBJECT

private slots:
    // The build puts the documents beside the game, not beside the tests: stand-ins are put
    // here for the run, and only what was added is taken away again.
    void initTestCase()
    {
        QDir().mkpath(besideExecutable(QStringLiteral("Docs")));
        for (const char *name : {"Docs/rules.html", "Docs/guide.html"}) {
            const QString path = besideExecutable(QLatin1String(name));
            if (QFileInfo::exists(path))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><body>Stand-in for the test</body></html>\n");
            addedFiles.append(path);
        }
    }
    void cleanupTestCase()
    {
        for (const QString &path : addedFiles)
            QFile::remove(path);
        QDir().rmdir(besideExecutable(QStringLiteral("Docs"))); // only if now empty
    }

    // A message left by a failed check does not spill into the next one.
    void cleanup()
    {
        for (QMessageBox *box : shownMessages())
            box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each choice hands the system the file address of its document in the "Docs" folder
    // beside the executable, once per choice.
    void documentsBesideTheExecutable_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::newRow("rules") << "HelpRules"
                               << "rules.html";
        QTest::newRow("user guide") << "HelpUserGuide"
                                    << "guide.html";
    }
    void documentsBesideTheExecutable()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        UrlCatcher catcher;
        QAction *action = helpItem(item);
        QVERIFY(action);
        action->trigger();
        action->trigger();

        const QString folder = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
        const QUrl expected = QUrl::fromLocalFile(folder + QStringLiteral("/Docs/") + file);
        QCOMPARE(catcher.opened, QList<QUrl>({expected, expected}));
        QVERIFY(expected.isLocalFile());
        QVERIFY(shownMessages().isEmpty());
    }

    // A document that is missing or cannot be read is never handed to the system; it, or one
    // that no program opens, is named in a message window with the reason and the place it
    // was looked for. The command still returns at once and reports itself handled.
    void failedDocumentIsTold_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("file");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("changed"); // what the change is made to
        QTest::addColumn<QString>("reason");
        const QString missing = QStringLiteral("It is missing from the Docs folder beside the "
                                               "program");
        const QString unreadable = QStringLiteral("It is in the Docs folder beside the program "
                                                  "but cannot be read");
        const QString folderUnreadable = QStringLiteral("It cannot be read, because the Docs "
                                                        "folder beside the program cannot be read");
        const QString unopened = QStringLiteral("No program on this system could open it");
        const QString rules = QStringLiteral("The Rules document (rules.html) cannot be shown.");
        const QString guide =
            QStringLiteral("The User Guide document (guide.html) cannot be shown.");

        QTest::newRow("rules, no Docs folder")
            << "HelpRules" << rules << "rules.html" << Change::Remove << "Docs" << missing;
        QTest::newRow("user guide, file gone") << "HelpUserGuide" << guide << "guide.html"
                                               << Change::Remove << "Docs/guide.html" << missing;
        QTest::newRow("rules, a folder in its place")
            << "HelpRules" << rules << "rules.html" << Change::FolderInstead << "Docs/rules.html"
            << unreadable;
        QTest::newRow("user guide, Docs is a file")
            << "HelpUserGuide" << guide << "guide.html" << Change::FileInstead << "Docs"
            << folderUnreadable;
        QTest::newRow("rules, no permission to read it")
            << "HelpRules" << rules << "rules.html" << Change::Lock << "Docs/rules.html"
            << unreadable;
        QTest::newRow("user guide, no permission to enter Docs")
            << "HelpUserGuide" << guide << "guide.html" << Change::Lock << "Docs"
            << folderUnreadable;
        QTest::newRow("rules, nothing opens it")
            << "HelpRules" << rules << "rules.html" << Change::None << QString() << unopened;
        QTest::newRow("user guide, nothing opens it")
            << "HelpUserGuide" << guide << "guide.html" << Change::None << QString() << unopened;
    }
    void failedDocumentIsTold()
    {
        QFETCH(QString, item);
        QFETCH(QString, headline);
        QFETCH(QString, file);
        QFETCH(Change, change);
        QFETCH(QString, changed);
        QFETCH(QString, reason);
        // Only the offscreen platform is sure to have no program for a document that is there.
        if (change == Change::None && QGuiApplication::platformName() != "offscreen")
            QSKIP("needs a platform with no program for the address");

        const QString path = besideExecutable(QStringLiteral("Docs/") + file);
        const auto undo = qScopeGuard(makeChange(change, besideExecutable(changed)));
        if (change == Change::Lock && QFile(path).open(QIODevice::ReadOnly))
            QSKIP("file modes do not stop this user (root): the document is still readable");
        std::optional<UrlCatcher> catcher;
        if (change != Change::None)
            catcher.emplace();

        winMain *window = shared::winMain();
        const auto handler = item == QLatin1String("HelpRules") ? &winMain::_HelpRules_Action
                                                                : &winMain::_HelpUserGuide_Action;
        // A handler that waited for the message would still be running when this fires.
        QObject guard;
        bool returned = false;
        bool heldUp = false;
        QTimer::singleShot(0, &guard, [&] {
            if (returned)
                return;
            heldUp = true;
            for (QMessageBox *box : shownMessages())
                box->reject();
        });
        QVERIFY((window->*handler)());
        returned = true;
        QVERIFY(!heldUp);
        if (catcher)
            QCOMPARE(catcher->opened, QList<QUrl>());

        const QList<QMessageBox *> shown = shownMessages();
        QCOMPARE(shown.size(), 1);
        QPointer<QMessageBox> message = shown.first();
        QCOMPARE(message->text(), headline);
        QCOMPARE(message->informativeText(),
                 reason + QStringLiteral(":\n") + QDir::toNativeSeparators(path));

        QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(message.isNull());
        QVERIFY(shownMessages().isEmpty());
    }

    void handlersReportHandled()
    {
        UrlCatcher catcher;
        winMain *window = shared::winMain();
        QVERIFY(window->_HelpRules_Action());
        QVERIFY(window->_HelpUserGuide_Action());
        QVERIFY(window->_HelpAbout_Action());
        QVERIFY(window->_HelpLicenseAgreement_Action());
        shared::winAbout()->Button1()->click();
        shared::winLicense()->btnOK()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // About shows the one About window, modeless; after OK hid it, About shows the same one.
    void aboutShowsTheSameWindow()
    {
        QAction *about = helpItem(QStringLiteral("HelpAbout"));
        about->trigger();
        winAbout *window = shared::winAbout();
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QVERIFY(!window->parentWidget());
        about->trigger();
        QCOMPARE(visibleWindows<winAbout>(), 1);

        QTest::mouseClick(window->Button1(), Qt::LeftButton);
        QCOMPARE(visibleWindows<winAbout>(), 0);
        about->trigger();
        QCOMPARE(shared::winAbout(), window);
        QVERIFY(window->isVisible());
        QVERIFY(shared::winMain()->isEnabled());
        QTest::mouseClick(window->Button1(), Qt::LeftButton);
    }

    // License Agreement leaves one license window open; after its OK the next choice builds
    // a new one with the full text.
    void licenseAgreementShowsOneWindow()
    {
        QAction *license = helpItem(QStringLiteral("HelpLicenseAgreement"));
        license->trigger();
        QPointer<winLicense> first = shared::winLicense();
        QVERIFY(first->isVisible());
        first->txtLicense()->setPlainText(QStringLiteral("edited"));
        license->trigger();
        QCOMPARE(visibleWindows<winLicense>(), 1);
        QCOMPARE(first->txtLicense()->toPlainText(), QStringLiteral("edited"));

        QTest::mouseClick(first->btnOK(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        license->trigger();
        QCOMPARE(visibleWindows<winLicense>(), 1);
        QVERIFY(shared::winLicense()->txtLicense()->toPlainText().contains(
            QStringLiteral("Talvik Pentoro")));
        shared::winLicense()->close();
    }

private:
    QStringList addedFiles;
};

PENTORO_TEST_MAIN(TestHelpMenu)
#include "tst_helpmenu.moc"
