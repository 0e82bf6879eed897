// The windows keep their design on other desktops: with each common system font, whatever its
// width and line height, and in a dark appearance.

#include "board/BoardTestKit.h"
#include "support/DarkAppearance.h"
#include "support/Ink.h"
#include "support/TestMain.h"
#include "support/winMainProbe.h"

#include "info/winAbout.h"
#include "toolkit/FitText.h"
#include "toolkit/OwnerDrawnList.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Every text the status line shows in play, with three-digit totals for the longest results.
const char *const kStatusTexts[] = {"Welcome to Pentoro! Click Roll Dice to begin.",
                                    "Your turn. Click Roll Dice.",
                                    "Select an available category to score.",
                                    "Category already used. Choose another.",
                                    "Computer's turn.",
                                    "Computer is rolling...",
                                    "Computer scores 30 for Three of a Kind.",
                                    "Computer scores 40 for Large Straight.",
                                    "Game Over! You win 301 to 287!",
                                    "Game Over! Computer wins 288 to 199.",
                                    "Game Over! It's a tie at 188!"};
// Every caption the roll button takes during a game, each of which must fit the button in every
// font.
const char *const kRollCaptions[] = {"Roll Dice", "Roll Again", "Score Roll", "New Game"};

} // namespace

class DesktopsTest : public QObject {
    Q_OBJECT

private slots:
    // Keeps the font in use before any row changes it.
    void initTestCase() { originalFont = QApplication::font(); }
    // Runs after every test function and data row, so a family set by one row does not leak into
    // the next.
    void cleanup() { QApplication::setFont(originalFont); }

    // The three fit checks each run once per family that fonts() lists.
    void scoreListsShowEveryRowUnscrolled_data() { fonts(); }
    void scoreListsShowEveryRowUnscrolled();
    void mainWindowTextsFit_data() { fonts(); }
    void mainWindowTextsFit();
    void aboutWindowTextsFit_data() { fonts(); }
    void aboutWindowTextsFit();
    void darkAppearanceKeepsDarkTextOnLightGrounds();

private:
    // The default sans-serif faces of common desktops that the set-up installs, and one wide
    // face that forces every long text to shrink.
    void fonts()
    {
        QTest::addColumn<QString>("family");
        // The monospace face is the wide one, which makes the long texts shrink.
        for (const char *family : {"DejaVu Sans", "Noto Sans", "Cantarell", "DejaVu Sans Mono"})
            QTest::newRow(family) << QString::fromLatin1(family);
    }
    // Makes the family the system font, as a desktop would, before the windows are built.
    bool useFont(const QString &family)
    {
        QFont font(family);
        // QFontInfo reports the family that was actually matched. If the system substituted
        // another face, this returns false, and the caller fails instead of measuring the wrong
        // font.
        if (QFontInfo(font).family() != family)
            return false;
        // The windows that are built afterwards take this font as their default.
        QApplication::setFont(font);
        return true;
    }
    void verifyFits(const QFont &shown, const QFont &design, const QRect &area,
                    const QString &text);

    // Filled by initTestCase and restored by cleanup.
    QFont originalFont;
};

// One line of text fits its area in the font it is drawn in, and the design's size stays
// wherever it already fitted.
void DesktopsTest::verifyFits(const QFont &shown, const QFont &design, const QRect &area,
                              const QString &text)
{
    const QFontMetrics metrics(shown);
    // The text must fit the caption area both in width and in line height in the font actually
    // drawn.
    QVERIFY2(metrics.horizontalAdvance(text) <= area.width(), qPrintable(text));
    QVERIFY2(metrics.height() <= area.height(), qPrintable(text));
    const QFontMetrics designMetrics(design);
    const int shownSize = QFontInfo(shown).pixelSize();
    const int designSize = QFontInfo(design).pixelSize();
    // If the design font already fits, the shown font must keep the same pixel size. For example,
    // a 13 px caption that fits its area must stay at 13 px.
    if (designMetrics.horizontalAdvance(text) <= area.width() &&
        designMetrics.height() <= area.height())
        QCOMPARE(shownSize, designSize);
    // Shrinking is allowed, growing never is, and the weight must match the design.
    QVERIFY(shownSize <= designSize);
    QCOMPARE(shown.bold(), design.bold());
}

void DesktopsTest::scoreListsShowEveryRowUnscrolled()
{
    QFETCH(QString, family);
    // A missing family fails the test instead of skipping it, so a row never passes without being
    // measured.
    if (!useFont(family))
        QFAIL(qPrintable(family + QStringLiteral(" is not installed; the set-up installs it")));
    // The window is built after the font change, so it is laid out in the new family.
    winMain *window = winMainProbe::freshWindow();
    BoardTestKit::Settle();

    for (OwnerDrawnList *list : {window->lstHumanScore(), window->lstComputerScore()}) {
        // The list keeps its fixed size in every font, and no scroll bar appears.
        QCOMPARE(list->size(), QSize(250, 298));
        QVERIFY(!list->verticalScrollBar()->isVisible());
        QCOMPARE(list->RowCount(), 16);
        const QRect viewing = list->viewport()->rect();
        // The first row starts at the viewport's top and row 15 ends at its bottom, so all sixteen
        // rows exactly fill the view.
        QCOMPARE(list->visualItemRect(list->topLevelItem(0)).top(), viewing.top());
        QCOMPARE(list->visualItemRect(list->topLevelItem(15)).bottom(), viewing.bottom());

        QVERIFY(QFontMetrics(list->RowFont()).height() <= list->RowHeight());
        // The row font may shrink to fit but never goes above the design's 13 px.
        QVERIFY(list->RowFont().pixelSize() <= 13);
        QFont heading = list->HeadingFont();
        // The heading is measured in bold, and each header string must be strictly narrower than
        // its column.
        heading.setBold(true);
        QVERIFY(QFontMetrics(heading).height() <= list->header()->height());
        for (int column = 0; column < 2; ++column)
            QVERIFY(QFontMetrics(heading).horizontalAdvance(list->HeaderAt(column)) <
                    list->columnWidth(column));
        for (int row = 0; row < 16; ++row) {
            QFont font = list->RowFont();
            // Rows 6 and 15, the total rows, are measured in bold because that is how they are
            // drawn.
            font.setBold(row == 6 || row == 15);
            QVERIFY2(QFontMetrics(font).horizontalAdvance(list->CellTextAt(row, 0)) <
                         list->columnWidth(0),
                     qPrintable(list->CellTextAt(row, 0)));
        }
    }
}

void DesktopsTest::mainWindowTextsFit()
{
    QFETCH(QString, family);
    if (!useFont(family))
        QFAIL(qPrintable(family + QStringLiteral(" is not installed; the set-up installs it")));
    winMain *window = winMainProbe::freshWindow();

    for (QLabel *label : {window->lblYourScore(), window->lblComputerScore(),
                          window->lblRollsLeftLabel(), window->lblRollsLeftValue()}) {
        // qobject_cast returns null for a plain QLabel, so this also checks that every label is a
        // FitLabel.
        auto *fit = qobject_cast<FitLabel *>(label);
        QVERIFY(fit);
        verifyFits(fit->ShownFont(), fit->font(), fit->CaptionArea(), fit->text());
    }

    auto *status = qobject_cast<FitLabel *>(window->lblStatus());
    QVERIFY(status);
    for (const char *text : kStatusTexts) {
        status->setText(QString::fromUtf8(text));
        verifyFits(status->ShownFont(), status->font(), status->CaptionArea(), status->text());
        // Nothing of the text reaches the label's right edge, where an overflow would be cut.
        const QImage shot = status->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            QCOMPARE(shot.pixelColor(shot.width() - 1, y), QColor(Qt::white));
    }

    for (QCheckBox *box : {window->chkHold1(), window->chkHold2(), window->chkHold3(),
                           window->chkHold4(), window->chkHold5()}) {
        auto *fit = qobject_cast<FitCheckBox *>(box);
        QVERIFY(fit);
        // The caption area must end inside the check box.
        QVERIFY(fit->CaptionArea().right() < fit->width());
        verifyFits(fit->ShownFont(), fit->font(), fit->CaptionArea(), fit->text());
    }

    auto *roll = qobject_cast<FitButton *>(window->btnRoll());
    QVERIFY(roll);
    for (const char *caption : kRollCaptions) {
        roll->setText(QString::fromUtf8(caption));
        // The caption must stay at least one pixel clear of both side edges of the button for
        // every caption.
        QVERIFY(roll->CaptionArea().left() > 0 && roll->CaptionArea().right() < roll->width() - 1);
        verifyFits(roll->ShownFont(), roll->font(), roll->CaptionArea(), roll->text());
    }
}

void DesktopsTest::aboutWindowTextsFit()
{
    QFETCH(QString, family);
    if (!useFont(family))
        QFAIL(qPrintable(family + QStringLiteral(" is not installed; the set-up installs it")));
    // Deletes the shared about window before asking for it again, so the window measured is built
    // under this row's font and not kept from an earlier row.
    delete shared::winAbout();
    winAbout *about = shared::winAbout();

    for (QLabel *label : {about->lblProgramName(), about->lblVersionNumber(), about->lblLink()}) {
        auto *fit = qobject_cast<FitLabel *>(label);
        QVERIFY(fit);
        verifyFits(fit->ShownFont(), fit->font(), fit->CaptionArea(), fit->text());
    }
    for (QPushButton *button : {about->Button1(), about->btnLicense()}) {
        auto *fit = qobject_cast<FitButton *>(button);
        QVERIFY(fit);
        QVERIFY(fit->CaptionArea().left() > 0 && fit->CaptionArea().right() < fit->width() - 1);
        verifyFits(fit->ShownFont(), fit->font(), fit->CaptionArea(), fit->text());
    }

    // The credits wrap within their box.
    QLabel *credits = about->lblCopywrite();
    // Measures the word-wrapped credits inside the label's contents rectangle, and the height they
    // need must not exceed the label's height.
    const QRect needed =
        QFontMetrics(credits->font())
            .boundingRect(credits->contentsRect(), Qt::TextWordWrap, credits->text());
    QVERIFY(needed.height() <= credits->height());
}

// Where the design fixes a light ground, the text on it is dark in a dark appearance too;
// ordinary rows may follow the system's colours but keep their contrast.
void DesktopsTest::darkAppearanceKeepsDarkTextOnLightGrounds()
{
    // The dark appearance lasts as long as this object, which covers the whole test.
    const DarkAppearance dark;
    winMain *window = winMainProbe::freshWindow();
    BoardTestKit::Settle();

    // Takes the ground from the area's top-left pixel. The ground must be light (lightness above
    // 180) and the strongest ink inside the area must be dark (below 90).
    const auto verifyDarkOnLight = [](const QImage &shot, const QRect &area, const char *what) {
        const QColor ground = shot.pixelColor(area.topLeft());
        QVERIFY2(ground.lightness() > 180, what);
        QVERIFY2(StrongestInk(shot, area, ground).lightness() < 90, what);
    };

    // The menu bar follows the system's colours; its texts keep their contrast.
    const QImage bar = window->menuBar()->grab().toImage();
    // Measured over the Help menu's title only. The contrast check compares lightness in either
    // direction, because the bar follows the system's light or dark colours.
    const QRect help = window->menuBar()->actionGeometry(window->HelpMenu());
    const QColor barGround = bar.pixelColor(help.topLeft());
    QVERIFY(qAbs(StrongestInk(bar, help, barGround).lightness() - barGround.lightness()) > 120);

    auto *hold = qobject_cast<FitCheckBox *>(window->chkHold1());
    verifyDarkOnLight(hold->grab().toImage(), hold->CaptionArea(), "Hold caption");

    for (OwnerDrawnList *list : {window->lstHumanScore(), window->lstComputerScore()}) {
        const QImage heading = list->header()->grab().toImage();
        for (int column = 0; column < 2; ++column) {
            // The area starts one pixel inside the section and is three pixels smaller in each
            // dimension, so the section's edge pixels stay out of the measurement.
            const int left = list->header()->sectionViewportPosition(column);
            verifyDarkOnLight(
                heading,
                QRect(left + 1, 1, list->columnWidth(column) - 3, list->header()->height() - 3),
                "heading");
        }

        const QImage rows = list->viewport()->grab().toImage();
        // The total rows have a fixed light ground, so they take the dark-on-light check.
        for (int row : {6, 15}) {
            // The rectangle is clipped to the category column and trimmed at its edges, so only
            // that cell's text and ground are sampled.
            const QRect cell = list->visualItemRect(list->topLevelItem(row))
                                   .intersected(QRect(0, 0, list->columnWidth(0), rows.height()))
                                   .adjusted(1, 0, -2, -2);
            verifyDarkOnLight(rows, cell, "total row");
        }
        // Row 0 is an ordinary row that may follow the system's colours. It only has to keep a
        // lightness gap of more than 120 between text and ground.
        const QRect ordinary = list->visualItemRect(list->topLevelItem(0))
                                   .intersected(QRect(0, 0, list->columnWidth(0), rows.height()))
                                   .adjusted(1, 0, -2, -2);
        const QColor ground = rows.pixelColor(ordinary.topLeft());
        QVERIFY(qAbs(StrongestInk(rows, ordinary, ground).lightness() - ground.lightness()) > 120);
    }
}

PENTORO_TEST_MAIN(DesktopsTest)
#include "tst_desktops.moc"
