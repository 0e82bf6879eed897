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

QList<QMessageBox *> shownMessages()
{
    QList<QMessageBox *> shown;
    for (QMessageBox *box : shared::winMain()->findChildren<QMessageBox *>())
        if (box->isVisible())
            shown.append(box);
    return shown;
}

} // namespace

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

    // A document that is missing, or that no program opens, is named in a message window
    // with the reason; the command still returns at once and reports itself handled.
    void failedDocumentIsTold_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("hidden"); // what is moved away for the row, if anything
        QTest::addColumn<QString>("reason");
        const QString missing = QStringLiteral("missing from the Docs folder");
        const QString unopened = QStringLiteral("No program");
        QTest::newRow("rules, no Docs folder") << "HelpRules"
                                               << "Rules"
                                               << "rules.html"
                                               << "Docs" << missing;
        QTest::newRow("user guide, file gone") << "HelpUserGuide"
                                               << "User Guide"
                                               << "guide.html"
                                               << "Docs/guide.html" << missing;
        QTest::newRow("rules, nothing opens it") << "HelpRules"
                                                 << "Rules"
                                                 << "rules.html" << QString() << unopened;
        QTest::newRow("user guide, nothing opens it") << "HelpUserGuide"
                                                      << "User Guide"
                                                      << "guide.html" << QString() << unopened;
    }
    void failedDocumentIsTold()
    {
        QFETCH(QString, item);
        QFETCH(QString, document);
        QFETCH(QString, file);
        QFETCH(QString, hidden);
        QFETCH(QString, reason);
        // A missing document is never handed to the system; the catcher proves it. Only the
        // offscreen platform is sure to have no program for one that is there.
        std::optional<UrlCatcher> catcher;
        if (!hidden.isEmpty())
            catcher.emplace();
        else if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("needs a platform with no program for the address");

        const QString hiddenPath = besideExecutable(hidden);
        const QString awayPath = hiddenPath + QStringLiteral(".away");
        if (!hidden.isEmpty())
            QVERIFY(QFile::rename(hiddenPath, awayPath));
        // Put back however the test ends.
        auto restore = qScopeGuard([&] {
            if (!hidden.isEmpty())
                QFile::rename(awayPath, hiddenPath);
        });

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
        const QString said = message->text() + QLatin1Char('\n') + message->informativeText();
        QVERIFY2(said.contains(document) && said.contains(file), qPrintable(said));
        QVERIFY2(said.contains(reason), qPrintable(said));
        const QString path = QDir::toNativeSeparators(besideExecutable("Docs/" + file));
        QVERIFY2(said.contains(path), qPrintable(said));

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
