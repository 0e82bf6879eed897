// Text that keeps its design font where it fits and shrinks only as far as needed where a
// system font is too wide or too tall for the control's box.

#include "support/Ink.h"
#include "toolkit/FitText.h"

#include <QApplication>
#include <QtTest>
#include <memory>

namespace {

QFont designFont(int pixels)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

bool fits(const QFont &font, const QSize &box, const QString &text)
{
    const QFontMetrics metrics(font);
    return metrics.height() <= box.height() && metrics.horizontalAdvance(text) <= box.width();
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void fontShrinksOnlyAsFarAsNeeded_data();
    void fontShrinksOnlyAsFarAsNeeded();
    void aLineWithoutTextFitsItsHeight();
    void controlsDrawInTheFontThatFits_data();
    void controlsDrawInTheFontThatFits();
};

void TextFitTest::fontShrinksOnlyAsFarAsNeeded_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("text");

    QTest::newRow("fits: kept") << 13 << QSize(400, 40) << "Hold";
    QTest::newRow("too wide") << 20 << QSize(120, 40) << "Welcome to Pentoro!";
    QTest::newRow("too tall") << 30 << QSize(400, 20) << "Rolls Left:";
    QTest::newRow("too wide and too tall") << 40 << QSize(90, 20) << "License Agreement";
}

void TextFitTest::fontShrinksOnlyAsFarAsNeeded()
{
    QFETCH(int, pixels);
    QFETCH(QSize, box);
    QFETCH(QString, text);
    const QFont design = designFont(pixels);

    const QFont fitted = FontToFit(design, box, text);

    QVERIFY(fits(fitted, box, text));
    QCOMPARE(fitted.bold(), design.bold());
    QCOMPARE(fitted.family(), design.family());
    if (fits(design, box, text)) {
        QCOMPARE(fitted, design);
    } else {
        // One point larger would no longer fit.
        QFont larger = fitted;
        larger.setPixelSize(fitted.pixelSize() + 1);
        QVERIFY(!fits(larger, box, text));
    }
}

void TextFitTest::aLineWithoutTextFitsItsHeight()
{
    const QFont design = designFont(30);
    const QFont fitted = FontToFit(design, {0, 17});
    QVERIFY(QFontMetrics(fitted).height() <= 17);
    QVERIFY(fitted.pixelSize() < 30);
    QCOMPARE(FontToFit(designFont(10), {0, 40}), designFont(10));
}

void TextFitTest::controlsDrawInTheFontThatFits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("label") << "label";
    QTest::newRow("check box") << "check box";
    QTest::newRow("button") << "button";
}

// A design font far too tall for the box: the control keeps it as its font but draws in the
// fitted one, so no stroke reaches the top or the bottom line of the caption's area, as the
// stems of a 40-point "H" would.
void TextFitTest::controlsDrawInTheFontThatFits()
{
    QFETCH(QString, kind);
    const QString text = QStringLiteral("Hold");
    std::unique_ptr<QWidget> control;
    QFont shown;
    QRect area;
    const auto build = [&](auto *fit, int height) {
        control.reset(fit);
        fit->setText(text);
        fit->setFont(designFont(40));
        fit->setGeometry(0, 0, 120, height);
        shown = fit->ShownFont();
        area = fit->CaptionArea();
    };
    if (kind == QLatin1String("label"))
        build(new FitLabel, 20);
    else if (kind == QLatin1String("check box"))
        build(new FitCheckBox, 20);
    else
        build(new FitButton, 24);

    QCOMPARE(control->font().pixelSize(), 40);
    QVERIFY(fits(shown, area.size(), text));

    const QImage shot = control->grab().toImage();
    const QColor ground = shot.pixelColor(area.right() - 1, area.center().y());
    const auto inkOn = [&](int y) {
        return qAbs(StrongestInk(shot, QRect(area.left(), y, area.width(), 1), ground).lightness() -
                    ground.lightness()) > 100;
    };
    QVERIFY(!inkOn(area.top()));
    QVERIFY(!inkOn(area.bottom()));
    bool inked = false;
    for (int y = area.top(); y <= area.bottom(); ++y)
        inked = inked || inkOn(y);
    QVERIFY(inked);
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
