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
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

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

} // namespace

class TestHelpMenu : public QObject {
    Q_OBJECT

private slots:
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
};

PENTORO_TEST_MAIN(TestHelpMenu)
#include "tst_helpmenu.moc"
