#include "info/winLicense.h"

#include "info/LicenseText.h"
#include "toolkit/Anchors.h"
#include "toolkit/FindControl.h"
#include "toolkit/TextArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr QSize kDesignSize(600, 576);
// The strip under the text area, and the OK button's size and margins within it.
constexpr int kStripHeight = 39;
constexpr QSize kButtonSize(84, 24);
constexpr int kButtonRightMargin = 11;
constexpr int kButtonBottomMargin = 9;

// Fixed colours that hold in a dark appearance too; a style sheet outranks the palette.
const char *const kTextStyle = "QTextEdit { background-color: rgb(255, 255, 255); "
                               "color: rgb(0, 0, 0); }";
const char *const kButtonStyle = "QPushButton { background-color: rgb(128, 255, 128); "
                                 "color: rgb(0, 0, 0); border: 1px solid rgb(64, 160, 64); "
                                 "border-radius: 3px; }"
                                 "QPushButton:pressed { background-color: rgb(96, 224, 96); }";

QPointer<winLicense> sharedWindow;

} // namespace

winLicense::winLicense()
{
    Layout();
    CreateControls();
    Event_Opening();
}

void winLicense::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Not the main window: leaving it open must not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // No close button: OK is the way to close.
    setWindowFlags(WindowFlagsFor(QGuiApplication::platformName()));
    setWindowTitle(QStringLiteral("License Agreement"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(kDesignSize);
}

Qt::WindowFlags winLicense::WindowFlagsFor(const QString &platformName)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (platformName == QLatin1String("cocoa"))
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

void winLicense::CreateControls()
{
    _CreateControls0();
}

void winLicense::_CreateControls0()
{
    auto *text = new TextArea(this);
    text->setObjectName(QStringLiteral("txtLicense"));
    text->setStyleSheet(QLatin1String(kTextStyle));
    // Design sizes are points of the window's own coordinates, that is logical pixels.
    QFont textFont = QApplication::font();
    textFont.setPixelSize(14);
    text->setFont(textFont);
    text->setAcceptRichText(true);
    text->setReadOnly(false);
    text->SetAllowTabs(false);
    // Clicked into, never reached with Tab.
    text->setFocusPolicy(Qt::ClickFocus);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QTextEdit::WidgetWidth);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setStyleSheet(QLatin1String(kButtonStyle));
    QFont buttonFont(QStringLiteral("Consolas"));
    buttonFont.setPixelSize(15);
    buttonFont.setBold(true);
    // Where Consolas is missing, another fixed-pitch face stands in.
    buttonFont.setStyleHint(QFont::Monospace);
    ok->setFont(buttonFont);
    ok->setFocusPolicy(Qt::ClickFocus);
    connect(ok, &QPushButton::clicked, this, [this, ok] { btnOK_Pressed(ok); });

    // The text area follows all four edges; the button keeps its size in the bottom-right corner.
    text->setGeometry(0, 0, kDesignSize.width(), kDesignSize.height() - kStripHeight);
    SetAnchors(text, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    ok->setGeometry(QRect(QPoint(kDesignSize.width() - kButtonRightMargin - kButtonSize.width(),
                                 kDesignSize.height() - kButtonBottomMargin - kButtonSize.height()),
                          kButtonSize));
    SetAnchors(ok, Qt::RightEdge | Qt::BottomEdge);
}

TextArea *winLicense::txtLicense() const
{
    return FindControl<TextArea>(this, "txtLicense");
}

QPushButton *winLicense::btnOK() const
{
    return FindControl<QPushButton>(this, "btnOK");
}

void winLicense::btnOK_Pressed(QPushButton *)
{
    close();
}

void winLicense::Event_Opening()
{
    const QString text = LicenseText();
    txtLicense()->setPlainText(text);
}

void winLicense::closeEvent(QCloseEvent *event)
{
    // A closing window is no longer the open one, even before its deferred deletion runs.
    if (sharedWindow == this)
        sharedWindow.clear();
    QWidget::closeEvent(event);
}

::winLicense *shared::winLicense()
{
    if (!sharedWindow) {
        sharedWindow = new ::winLicense;
        sharedWindow->show();
    }
    return sharedWindow;
}
