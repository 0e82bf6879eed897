// The About window: one hidden-built instance that OK only hides, its texts, the donation
// picture stretched to the viewer, the two addresses opened on mouse-down, and the way to the
// license window.
#include "info/EndOfLine.h"
#include "info/ImageViewer.h"
#include "info/Maker.h"
#include "info/Picture.h"
#include "info/winAbout.h"
#include "info/winLicense.h"
#include "support/DarkAppearance.h"
#include "support/TestMain.h"
#include "support/UrlCatcher.h"
#include "support/WindowCount.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrlQuery>
#include <functional>

namespace {

// Four differently coloured quadrants show where each part of the source ends up.
QImage quadrants(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, size.width() - w, h, Qt::green);
    painter.fillRect(0, h, w, size.height() - h, Qt::blue);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return image;
}

bool hasPixel(const QImage &image, const std::function<bool(QColor)> &match)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixelColor(x, y)))
                return true;
    return false;
}

} // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    // Built hidden on the first call; showing, OK and showing again keep the one window with
    // the contents its opening gave it.
    void oneWindowBuiltOnceAndOnlyHidden()
    {
        winAbout *about = shared::winAbout();
        QVERIFY(about);
        QVERIFY(!about->isVisible());
        const qint64 pictureKey = about->imgDonate()->Image().cacheKey();

        about->show();
        QCOMPARE(shared::winAbout(), about);
        QCOMPARE(visibleWindows<winAbout>(), 1);

        QTest::mouseClick(about->Button1(), Qt::LeftButton);
        QVERIFY(!about->isVisible());

        shared::winAbout()->show();
        QCOMPARE(shared::winAbout(), about);
        QVERIFY(about->isVisible());
        QCOMPARE(visibleWindows<winAbout>(), 1);
        // The opening would have made a new fitted picture had it run again.
        QCOMPARE(about->imgDonate()->Image().cacheKey(), pictureKey);
        QCOMPARE(about->lblVersionNumber()->text(), QStringLiteral("1.1.0"));

        // Escape is no cancel key here; Return presses OK.
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(about->isVisible());
        QTest::keyClick(about, Qt::Key_Return);
        QVERIFY(!about->isVisible());
        QCOMPARE(shared::winAbout(), about);
    }

    void windowDesign()
    {
        winAbout *about = shared::winAbout();
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(about->size(), QSize(234, 398));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

        // Font sizes are in the window's own points; 0 is the system font's standard size.
        struct Design {
            QWidget *control;
            QRect place;
            int points;
            bool bold;
            bool underline;
        };
        const Design designs[] = {
            {about->lblProgramName(), QRect(10, 7, 212, 35), 20, false, false},
            {about->lblVersionNumber(), QRect(10, 54, 212, 27), 16, false, false},
            {about->lblCopywrite(), QRect(10, 93, 212, 59), 12, false, false},
            {about->Button1(), QRect(81, 356, 80, 22), 12, true, false},
            {about->lblLink(), QRect(20, 198, 200, 20), 0, false, true},
            {about->imgDonate(), QRect(24, 239, 190, 105), -1, false, false},
            {about->btnLicense(), QRect(52, 164, 130, 22), 12, true, false},
        };
        for (const Design &design : designs) {
            QVERIFY(design.control);
            QCOMPARE(design.control->geometry(), design.place);
            if (design.points < 0)
                continue;
            const QFont font = design.control->font();
            if (design.points > 0)
                QCOMPARE(font.pixelSize(), design.points);
            else
                QCOMPARE(QFontInfo(font).pixelSize(), QFontInfo(QApplication::font()).pixelSize());
            QCOMPARE(font.bold(), design.bold);
            QCOMPARE(font.underline(), design.underline);
            QVERIFY(!font.italic());
        }
        QCOMPARE(about->btnLicense()->text(), QStringLiteral("License Agreement"));
        QCOMPARE(about->lblLink()->text(), maker::WebsiteDomain());
    }

    void texts()
    {
        winAbout *about = shared::winAbout();
        QCOMPARE(about->lblProgramName()->text(), QStringLiteral("Talvik Pentoro"));
        QCOMPARE(about->lblVersionNumber()->text(), QStringLiteral("1.1.0"));

        const QString credits = about->lblCopywrite()->text();
        QCOMPARE(credits.count(EndOfLine()), 2);
        QCOMPARE(credits.split(EndOfLine()),
                 QStringList({QStringLiteral("Written by: ") + maker::Author(),
                              QStringLiteral("Copywrite: ") + maker::ReleaseMonthYear(),
                              QStringLiteral("Copywrite by: ") + maker::Author()}));
    }

    void versionText_data()
    {
        QTest::addColumn<qint64>("major");
        QTest::addColumn<qint64>("minor");
        QTest::addColumn<qint64>("bug");
        QTest::addColumn<QString>("expected");
        QTest::newRow("this release") << qint64(1) << qint64(1) << qint64(0) << "1.1.0";
        QTest::newRow("first release") << qint64(1) << qint64(0) << qint64(0) << "1.0.0";
        QTest::newRow("two digits") << qint64(2) << qint64(10) << qint64(3) << "2.10.3";
        QTest::newRow("no grouping") << qint64(12345) << qint64(0) << qint64(7) << "12345.0.7";
    }
    void versionText()
    {
        QFETCH(qint64, major);
        QFETCH(qint64, minor);
        QFETCH(qint64, bug);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(VersionText(major, minor, bug), expected);
        QLocale::setDefault(QLocale::c());
    }

    // The whole picture is stretched over the viewer, each axis on its own: nothing cropped,
    // nothing padded, whatever the source's size or shape.
    void pictureFitsTheViewer_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::newRow("larger") << QSize(400, 300);
        QTest::newRow("exact") << QSize(190, 105);
        QTest::newRow("square") << QSize(60, 60);
    }
    void pictureFitsTheViewer()
    {
        QFETCH(QSize, source);
        ImageViewer viewer;
        viewer.resize(190, 105);
        viewer.SetImage(quadrants(source));
        FitPictureToViewer(viewer);

        const QImage fitted = viewer.Image();
        QCOMPARE(fitted.deviceIndependentSize().toSize(), QSize(190, 105));
        QVERIFY(fitted.hasAlphaChannel());
        // Each corner shows its own quadrant, and the quadrants meet at the middle.
        const QList<std::pair<QPoint, QColor>> samples = {
            {{2, 2}, Qt::red},        {{187, 2}, Qt::green}, {{2, 102}, Qt::blue},
            {{187, 102}, Qt::yellow}, {{92, 49}, Qt::red},   {{97, 55}, Qt::yellow},
        };
        for (const auto &[at, colour] : samples)
            QCOMPARE(fitted.pixelColor(at), colour);

        // What the viewer paints is the fitted picture.
        const QImage shown = viewer.grab().toImage();
        QCOMPARE(shown.pixelColor(187, 102), QColor(Qt::yellow));
    }

    void emptyViewerStaysEmpty()
    {
        ImageViewer viewer;
        viewer.resize(190, 105);
        FitPictureToViewer(viewer);
        QVERIFY(viewer.Image().isNull());
    }

    // Without a donation picture the window still opens with all its texts and an empty
    // viewer.
    void openingWithoutPicture()
    {
        winAbout about;
        about.imgDonate()->SetImage(QImage());
        about.lblVersionNumber()->setText(QString());
        about.Event_Opening();
        QVERIFY(about.imgDonate()->Image().isNull());
        QCOMPARE(about.lblVersionNumber()->text(), QStringLiteral("1.1.0"));
        QCOMPARE(about.lblCopywrite()->text().count(EndOfLine()), 2);
    }

    // A load that finds nothing keeps nothing and is tried again; a successful load is kept
    // for the rest of the run.
    void pictureItemCachesOnlySuccess()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        PictureItem item(path);
        QVERIFY(item.Picture().isNull());

        QVERIFY(quadrants(QSize(8, 8)).save(path));
        const QImage loaded = item.Picture();
        QCOMPARE(loaded.size(), QSize(8, 8));

        QVERIFY(QFile::remove(path));
        QCOMPARE(item.Picture().cacheKey(), loaded.cacheKey());
    }

    void donationPictureShipsWithTheProgram()
    {
        const QImage picture = DonatePayPal();
        QVERIFY(!picture.isNull());
        QCOMPARE(DonatePayPal().cacheKey(), picture.cacheKey());
        QCOMPARE(shared::winAbout()->imgDonate()->Image().deviceIndependentSize().toSize(),
                 QSize(190, 105));
    }

    // A press on the link or the picture opens its address at once, without waiting for the
    // release; a press elsewhere opens nothing.
    void pressesOpenTheAddresses()
    {
        UrlCatcher catcher;
        winAbout *about = shared::winAbout();
        about->show();

        QTest::mousePress(about->lblLink(), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(catcher.opened, QList<QUrl>{maker::WebsiteUrl()});
        QTest::mouseRelease(about->lblLink(), Qt::LeftButton, {}, QPoint(3, 3));

        QTest::mousePress(about->imgDonate(), Qt::LeftButton, {}, QPoint(180, 100));
        QCOMPARE(catcher.opened.size(), 2);
        QCOMPARE(catcher.opened.at(1), maker::DonationUrl());
        QTest::mouseRelease(about->imgDonate(), Qt::LeftButton, {}, QPoint(180, 100));

        QTest::mousePress(about->lblLink(), Qt::LeftButton);
        QCOMPARE(catcher.opened.size(), 3);

        QTest::mousePress(about->lblProgramName(), Qt::LeftButton);
        QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 385));
        QCOMPARE(catcher.opened.size(), 3);
        about->hide();
    }

    void addresses()
    {
        const QUrl site = maker::WebsiteUrl();
        QCOMPARE(site.scheme(), QStringLiteral("http"));
        QCOMPARE(site.host(), maker::WebsiteDomain());
        QVERIFY(site.path().isEmpty());

        const QUrl donate = maker::DonationUrl();
        QCOMPARE(donate.scheme(), QStringLiteral("https"));
        QCOMPARE(donate.path(), QStringLiteral("/donate/"));
        QCOMPARE(QUrlQuery(donate).queryItems().size(), 1);
        QVERIFY(QUrlQuery(donate).hasQueryItem(QStringLiteral("hosted_button_id")));

        // An identifier with delimiters and a '+' reaches the server unchanged.
        const QString awkward = QStringLiteral("A+B&C=D#E%41 F");
        const QUrl encoded = maker::DonationUrl(QStringLiteral("donate.example.com"), awkward);
        QCOMPARE(encoded.toString(QUrl::FullyEncoded),
                 QStringLiteral("https://donate.example.com/donate/"
                                "?hosted_button_id=A%2BB%26C%3DD%23E%2541%20F"));
        QCOMPARE(QUrlQuery(encoded).queryItemValue(QStringLiteral("hosted_button_id"),
                                                   QUrl::FullyDecoded),
                 awkward);
    }

    // The license button builds the license window when none is open and otherwise shows the
    // open one; the About window stays up either way.
    void licenseButtonShowsTheOneLicenseWindow()
    {
        winAbout *about = shared::winAbout();
        about->show();
        QTest::mouseClick(about->btnLicense(), Qt::LeftButton);
        QPointer<winLicense> license = shared::winLicense();
        QVERIFY(license->isVisible());
        QCOMPARE(license->size(), QSize(600, 576));
        license->txtLicense()->setPlainText(QStringLiteral("kept"));

        QTest::mouseClick(about->btnLicense(), Qt::LeftButton);
        QCOMPARE(visibleWindows<winLicense>(), 1);
        QCOMPARE(shared::winLicense(), license.data());
        QCOMPARE(license->txtLicense()->toPlainText(), QStringLiteral("kept"));

        QTest::mouseClick(license->btnOK(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(license.isNull());
        QTest::mouseClick(about->btnLicense(), Qt::LeftButton);
        QCOMPARE(visibleWindows<winLicense>(), 1);
        QVERIFY(shared::winLicense()->txtLicense()->toPlainText().startsWith(
            QStringLiteral(u"\U0001F4C4 Donationware")));
        QVERIFY(about->isVisible());
        shared::winLicense()->close();
        about->hide();
    }

    // Fixed text colours: black labels and a blue link, also when the system palette is dark;
    // the window's ground is fixed white so that they stay readable.
    void fixedColoursInDarkAppearance()
    {
        const DarkAppearance dark;
        winAbout about;
        const QImage window = about.grab().toImage();

        const auto black = [](QColor c) { return c.red() + c.green() + c.blue() < 20; };
        const auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 50 && c.green() < 50; };
        for (QLabel *label : {about.lblProgramName(), about.lblVersionNumber(),
                              about.lblCopywrite(), about.lblLink()}) {
            const QImage shot = window.copy(label->geometry());
            QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::white));
            QVERIFY2(hasPixel(shot, label == about.lblLink() ? blue : black),
                     qPrintable(label->objectName()));
        }
    }
};

PENTORO_TEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
