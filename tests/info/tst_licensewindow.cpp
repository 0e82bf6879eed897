// The license window and its terms-of-use text: one open window at a time, the full text in
// every newly built window, the user's edits kept while it stays open, the OK button closing
// it, and controls that follow the window's edges and keep their colours.
#include "info/EndOfLine.h"
#include "info/LicenseText.h"
#include "info/Maker.h"
#include "info/winLicense.h"
#include "support/DarkAppearance.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

namespace {

QList<winLicense *> visibleLicenseWindows()
{
    QList<winLicense *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<winLicense *>(widget); window && window->isVisible())
            found.append(window);
    return found;
}

// Lets the deferred deletion of a closed window happen.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<uint> codePoints(const QString &text)
{
    return text.toUcs4();
}

bool near(QColor actual, QColor expected)
{
    return qAbs(actual.red() - expected.red()) <= 2 &&
           qAbs(actual.green() - expected.green()) <= 2 &&
           qAbs(actual.blue() - expected.blue()) <= 2;
}

bool hasPixelNear(const QImage &image, QColor expected)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), expected))
                return true;
    return false;
}

} // namespace

class TestLicenseWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (winLicense *window : visibleLicenseWindows())
            window->close();
        flushDeletes();
    }

    // 22 lines, 21 line endings, none at either end, and the blocks separated by single
    // empty lines.
    void textHasTwentyTwoLines()
    {
        const QString text = LicenseText();
        QCOMPARE(text.count(EndOfLine()), 21);
        QVERIFY(!text.startsWith(EndOfLine()));
        QVERIFY(text.endsWith(maker::SupportEmail()));

        const QStringList lines = text.split(EndOfLine());
        QCOMPARE(lines.size(), 22);
        const QList<int> emptyLines = {2, 5, 7, 9, 15, 18};
        for (int number = 1; number <= 22; ++number)
            QVERIFY2(lines.at(number - 1).isEmpty() == emptyLines.contains(number),
                     qPrintable(QStringLiteral("line %1").arg(number)));

        QCOMPARE(lines.at(2), QStringLiteral("Software Title: Talvik Pentoro"));
        QCOMPARE(lines.at(3), QStringLiteral("Author: ") + maker::Author());
        QCOMPARE(lines.at(11), QStringLiteral(" - You may not redistribute, reverse engineer, "
                                              "or modify this software."));
        QVERIFY(lines.at(16).startsWith(QStringLiteral("This software is provided \"as-is\", ")));
        QCOMPARE(lines.at(20), QStringLiteral(u"\U0001F310 ") + maker::WebsiteDomain());
    }

    // Each emoji prefix is exactly its code points, variation selector or not, then one space.
    void emojiPrefixes_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QList<uint>>("prefix");
        QTest::addColumn<QString>("rest");
        QTest::newRow("heading") << 1 << QList<uint>{0x1F4C4} << "Donationware License Agreement";
        QTest::newRow("donation") << 8 << QList<uint>{0x1F4A1}
                                  << "If you find this software useful, please consider "
                                     "supporting its development through a voluntary donation.";
        QTest::newRow("terms") << 10 << QList<uint>{0x2696, 0xFE0F} << "Terms of Use";
        QTest::newRow("disclaimer") << 16 << QList<uint>{0x26A0, 0xFE0F} << "Disclaimer";
        QTest::newRow("contact") << 19 << QList<uint>{0x1F4AC} << "Contact";
        QTest::newRow("web site") << 21 << QList<uint>{0x1F310} << maker::WebsiteDomain();
        QTest::newRow("e-mail") << 22 << QList<uint>{0x2709, 0xFE0F} << maker::SupportEmail();
    }
    void emojiPrefixes()
    {
        QFETCH(int, line);
        QFETCH(QList<uint>, prefix);
        QFETCH(QString, rest);
        QList<uint> expected = prefix;
        expected.append(uint(' '));
        expected.append(codePoints(rest));
        QCOMPARE(codePoints(LicenseText().split(EndOfLine()).at(line - 1)), expected);
    }

    // The first request builds a visible window at its design size holding the full text.
    void firstRequestBuildsTheWindow()
    {
        winLicense *window = shared::winLicense();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("License Agreement"));
        QCOMPARE(window->size(), QSize(600, 576));
        QCOMPARE(window->minimumSize(), QSize(64, 64));
        QCOMPARE(window->maximumSize(), QSize(32000, 32000));
        QCOMPARE(window->txtLicense()->geometry(), QRect(0, 0, 600, 537));
        QCOMPARE(window->btnOK()->geometry(), QRect(505, 543, 84, 24));
        QCOMPARE(window->btnOK()->text(), QStringLiteral("OK"));
        QVERIFY(window->btnOK()->font().bold());
        QVERIFY(!window->txtLicense()->isReadOnly());

        const QStringList shown = window->txtLicense()->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(shown, LicenseText().split(EndOfLine()));

        // Qt may add a system menu hint of its own; the buttons are what the design fixes.
        const Qt::WindowFlags flags = window->windowFlags();
        const Qt::WindowFlags designed =
            winLicense::WindowFlagsFor(QGuiApplication::platformName());
        QCOMPARE(flags & designed, designed);
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint),
                 designed.testFlag(Qt::WindowMaximizeButtonHint));
    }

    // A title bar with no buttons everywhere; on macOS also the maximise hint, without which
    // Qt gives the window no resizable frame there. Only the flags can be shown here.
    void windowFlagsPerPlatform_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("maximizeHint");
        QTest::newRow("macOS") << "cocoa" << true;
        QTest::newRow("X11") << "xcb" << false;
        QTest::newRow("offscreen") << "offscreen" << false;
        QTest::newRow("Wayland") << "wayland" << false;
    }
    void windowFlagsPerPlatform()
    {
        QFETCH(QString, platform);
        QFETCH(bool, maximizeHint);
        Qt::WindowFlags expected = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (maximizeHint)
            expected |= Qt::WindowMaximizeButtonHint;
        const Qt::WindowFlags flags = winLicense::WindowFlagsFor(platform);
        QCOMPARE(flags, expected);
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    }

    // A request while the window is open returns it as it is: no second window, edits kept.
    void requestWhileOpenKeepsEdits()
    {
        winLicense *window = shared::winLicense();
        TextArea *text = window->txtLicense();
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, QStringLiteral(" edited"));
        text->moveCursor(QTextCursor::Start);
        QTest::keyClick(text, Qt::Key_Delete);
        const QString edited = text->toPlainText();
        QVERIFY(edited.endsWith(QStringLiteral(" edited")));

        QCOMPARE(shared::winLicense(), window);
        window->show();
        QCOMPARE(visibleLicenseWindows().size(), 1);
        QCOMPARE(window->txtLicense()->toPlainText(), edited);
    }

    // No control is a Tab stop: Tab never moves into the text, and once the text is clicked
    // into, Tab and Shift+Tab type nothing there and the text keeps the focus.
    void tabNeitherReachesNorTypesInTheText()
    {
        winLicense *window = shared::winLicense();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        TextArea *text = window->txtLicense();
        const QString before = text->toPlainText();
        QVERIFY(!text->hasFocus());
        QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(!text->hasFocus());

        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(400, 12));
        QVERIFY(text->hasFocus());
        QTest::keyClick(text, Qt::Key_Tab);
        QTest::keyClick(text, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(text->toPlainText(), before);
        QVERIFY(text->hasFocus());
        // The keyboard still edits the text.
        QTest::keyClicks(text, QStringLiteral("x"));
        QCOMPARE(text->toPlainText().size(), before.size() + 1);
    }

    // OK closes the window for good; the next request builds a fresh one, whatever the old
    // one's size or edits were.
    void okClosesAndNextRequestStartsFresh()
    {
        QPointer<winLicense> first = shared::winLicense();
        first->resize(300, 200);
        first->txtLicense()->setPlainText(QStringLiteral("scribbled over"));

        QTest::mouseClick(first->btnOK(), Qt::LeftButton);
        QVERIFY(visibleLicenseWindows().isEmpty());
        // Asked again before the closed window is even deleted: it is not handed out again.
        winLicense *second = shared::winLicense();
        QVERIFY(second != first.data());
        flushDeletes();
        QVERIFY(first.isNull());

        QVERIFY(second->isVisible());
        QCOMPARE(second->size(), QSize(600, 576));
        QCOMPARE(second->txtLicense()->toPlainText().split(QLatin1Char('\n')),
                 LicenseText().split(EndOfLine()));
        QCOMPARE(visibleLicenseWindows().size(), 1);
    }

    // The text area follows all four edges, the button keeps its size and its margins to the
    // right and bottom edges, and the window keeps within its size limits.
    void controlsFollowTheEdges_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("actual");
        QTest::newRow("larger") << QSize(800, 700) << QSize(800, 700);
        QTest::newRow("smaller") << QSize(300, 200) << QSize(300, 200);
        QTest::newRow("below minimum") << QSize(10, 20) << QSize(64, 64);
    }
    void controlsFollowTheEdges()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, actual);
        winLicense *window = shared::winLicense();
        window->resize(requested);
        QTRY_COMPARE(window->size(), actual);
        QCOMPARE(window->txtLicense()->geometry(),
                 QRect(0, 0, actual.width(), actual.height() - 39));
        QCOMPARE(window->btnOK()->geometry(),
                 QRect(actual.width() - 95, actual.height() - 33, 84, 24));
    }

    // Black on white and black on light green, also when the system palette is dark.
    void fixedColoursInDarkAppearance()
    {
        QImage text;
        QImage button;
        {
            const DarkAppearance dark;
            winLicense *window = shared::winLicense();
            text = window->txtLicense()->grab().toImage();
            button = window->btnOK()->grab().toImage();
        }

        // Right of the short heading line: background only.
        QVERIFY(near(text.pixelColor(500, 12), QColor(255, 255, 255)));
        QVERIFY(hasPixelNear(text.copy(0, 0, 300, 40), QColor(0, 0, 0)));
        QVERIFY(near(button.pixelColor(8, 12), QColor(128, 255, 128)));
        QVERIFY(hasPixelNear(button, QColor(0, 0, 0)));
    }
};

PENTORO_TEST_MAIN(TestLicenseWindow)
#include "tst_licensewindow.moc"
