/*
 * Builds and runs the About window. The constructor lays out a fixed-size window, places each
 * control at an absolute position under an object name, and then fills in the program name,
 * version and credits. The accessors look controls up by those names, so anything that uses them
 * must run after _CreateControls0. Presses on the link label and the donation picture reach
 * eventFilter and open URLs from maker. OK only hides the window, and shared::winAbout hands back
 * the same instance until it is destroyed.
 */
#include "info/winAbout.h"

#include "info/EndOfLine.h"
#include "info/ImageViewer.h"
#include "info/Maker.h"
#include "info/Picture.h"
#include "info/winLicense.h"
#include "shell/App.h"
#include "toolkit/FindControl.h"
#include "toolkit/FitText.h"
#include "toolkit/FixedColors.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace {

// Every control below fits inside this box. For example, the OK button ends at y 356 + 22 = 378,
// inside the 398 height.
constexpr QSize kDesignSize(234, 398);

// Fixed text colours that hold in a dark appearance too; a style sheet outranks the palette.
const char *const kBlackText = "color: rgb(0, 0, 0);";
const char *const kBlueText = "color: rgb(0, 0, 255);";

// QPointer turns null once the window is destroyed, and shared::winAbout then builds a new one.
QPointer<winAbout> sharedWindow;

// Design sizes are points of the window's own coordinates, that is logical pixels, so the
// text keeps its proportion to the controls on every platform. 0 keeps the standard size.
QFont systemFont(int points, bool bold = false)
{
    // Starting from the application font keeps the platform's family. For example, systemFont(20)
    // gives a 20-pixel regular font.
    QFont font = QApplication::font();
    if (points > 0)
        font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

// One-line labels shrink their text where a wide system font would overflow the box.
template <typename Label = FitLabel>
QLabel *addLabel(QWidget *window, const char *name, const char *style, const QRect &geometry,
                 const QFont &font, const QString &text)
{
    // The default FitLabel suits one-line labels. The credits pass a plain QLabel because they
    // wrap over several lines.
    auto *label = new Label(window);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QLatin1String(style));
    label->setGeometry(geometry);
    label->setFont(font);
    // Plain text keeps maker strings from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setText(text);
    return label;
}

QPushButton *addButton(QWidget *window, const char *name, const QRect &geometry,
                       const QString &caption)
{
    auto *button = new FitButton(caption, window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(systemFont(12, true));
    button->setDefault(true);
    return button;
}

} // namespace

QString VersionText(qint64 major, qint64 minor, qint64 bug)
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.') +
           QString::number(bug);
}

winAbout::winAbout()
{
    Layout();
    CreateControls();
    Event_Opening();
}

void winAbout::Layout()
{
    setAttribute(Qt::WA_QuitOnClose, false);
    // A title bar without buttons: OK hides the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(kDesignSize);
    // The labels' colours are fixed, so their ground is too: white, as in the main window,
    // in a dark appearance as well.
    SetBackgroundColor(this, Qt::white);
}

void winAbout::CreateControls()
{
    _CreateControls0();
}

void winAbout::_CreateControls0()
{
    addLabel(this, "lblProgramName", kBlackText, QRect(10, 7, 212, 35), systemFont(20),
             QStringLiteral("Program Name"));
    addLabel(this, "lblVersionNumber", kBlackText, QRect(10, 54, 212, 27), systemFont(16),
             QStringLiteral("Version Number"));
    QLabel *credits = addLabel<QLabel>(this, "lblCopywrite", kBlackText, QRect(10, 93, 212, 59),
                                       systemFont(12), QStringLiteral("Copywrite Information\r"));
    credits->setWordWrap(true);

    QPushButton *ok = addButton(this, "Button1", QRect(81, 356, 80, 22), QStringLiteral("OK"));
    // The lambda adapts clicked() to the handler's signature by passing the button itself.
    connect(ok, &QPushButton::clicked, this, [this, ok] { Button1_Pressed(ok); });

    // Passing 0 keeps the standard size; the underline and blue text mark the label as a link.
    QFont linkFont = systemFont(0);
    linkFont.setUnderline(true);
    QLabel *link = addLabel(this, "lblLink", kBlueText, QRect(20, 198, 200, 20), linkFont,
                            maker::WebsiteDomain());
    link->setCursor(Qt::PointingHandCursor);
    // Without the filter, the press on a label or viewer would never reach the handlers below.
    link->installEventFilter(this);

    auto *donate = new ImageViewer(this);
    donate->setObjectName(QStringLiteral("imgDonate"));
    // A missing resource gives a null image. The viewer then paints nothing, and
    // FitPictureToViewer leaves it empty.
    donate->SetImage(DonatePayPal());
    // Fitting happens later in Event_Opening, after this geometry is set, so the picture is
    // stretched to 190×105 points.
    donate->setGeometry(24, 239, 190, 105);
    donate->setCursor(Qt::PointingHandCursor);
    donate->installEventFilter(this);

    QPushButton *license =
        addButton(this, "btnLicense", QRect(52, 164, 130, 22), QStringLiteral("License Agreement"));
    connect(license, &QPushButton::clicked, this, [this, license] { btnLicense_Pressed(license); });
}

QLabel *winAbout::lblProgramName() const
{
    return FindControl<QLabel>(this, "lblProgramName");
}

QLabel *winAbout::lblVersionNumber() const
{
    return FindControl<QLabel>(this, "lblVersionNumber");
}

QLabel *winAbout::lblCopywrite() const
{
    return FindControl<QLabel>(this, "lblCopywrite");
}

QPushButton *winAbout::Button1() const
{
    return FindControl<QPushButton>(this, "Button1");
}

ImageViewer *winAbout::imgDonate() const
{
    return FindControl<ImageViewer>(this, "imgDonate");
}

QPushButton *winAbout::btnLicense() const
{
    return FindControl<QPushButton>(this, "btnLicense");
}

QLabel *winAbout::lblLink() const
{
    return FindControl<QLabel>(this, "lblLink");
}

void winAbout::Button1_Pressed(QPushButton *)
{
    // Hiding keeps the instance, so shared::winAbout can return this same window next time.
    hide();
}

bool winAbout::lblLink_MouseDown(QLabel *, qint64, qint64)
{
    QDesktopServices::openUrl(maker::WebsiteUrl());
    // Returning false lets the press continue to the widget's own handling after the URL opens.
    return false;
}

bool winAbout::imgDonate_MouseDown(ImageViewer *, qint64, qint64)
{
    QDesktopServices::openUrl(maker::DonationUrl());
    return false;
}

void winAbout::btnLicense_Pressed(QPushButton *)
{
    ::winLicense *license = shared::winLicense();
    license->setVisible(true);
    license->raise();
    license->activateWindow();
}

void winAbout::Event_Opening()
{
    lblProgramName()->setText(maker::ProductTitle());

    // When the application object is not an App, the "Version Number" placeholder stays.
    if (const ::App *app = shared::App())
        lblVersionNumber()->setText(
            VersionText(app->MajorVersion(), app->MinorVersion(), app->BugVersion()));

    // Three lines, for example "Written by: <author>", "Copywrite: <release>" and "Copywrite by:
    // <author>", separated by the platform's line ending.
    const QString credits = QStringLiteral("Written by: ") + maker::Author() + EndOfLine() +
                            QStringLiteral("Copywrite: ") + maker::ReleaseMonthYear() +
                            EndOfLine() + QStringLiteral("Copywrite by: ") + maker::Author();
    lblCopywrite()->setText(credits);

    // This must run after _CreateControls0 has sized the viewer, or the picture would be fitted to
    // a default size.
    FitPictureToViewer(*imgDonate());
}

bool winAbout::eventFilter(QObject *watched, QEvent *event)
{
    // The link and the picture act on the press itself, not on the release.
    if (event->type() == QEvent::MouseButtonPress) {
        // The position is in the watched widget's own coordinates, not the window's.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == lblLink())
            return lblLink_MouseDown(lblLink(), at.x(), at.y());
        if (watched == imgDonate())
            return imgDonate_MouseDown(imgDonate(), at.x(), at.y());
    }
    // Presses on other widgets, and all other events, go to the base handling.
    return QWidget::eventFilter(watched, event);
}

void winAbout::keyPressEvent(QKeyEvent *event)
{
    // Return presses OK, as in a dialog; Escape presses nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Button1()->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

::winAbout *shared::winAbout()
{
    // The window is built hidden and is not shown here.
    if (!sharedWindow)
        sharedWindow = new ::winAbout;
    return sharedWindow;
}
