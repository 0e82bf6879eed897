#pragma once

#include <QWidget>

class ImageViewer;
class QLabel;
class QPushButton;

// The About window: program name, version, credits, the maker's link, the donation picture
// and the way to the license. Built hidden once; its OK button only hides it again.
class winAbout : public QWidget {
    Q_OBJECT

public:
    winAbout();

    // Construction steps, run once each and in this order by the constructor.
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // Controls, looked up by name on every call.
    QLabel *lblProgramName() const;
    QLabel *lblVersionNumber() const;
    QLabel *lblCopywrite() const;
    QPushButton *Button1() const;
    ImageViewer *imgDonate() const;
    QPushButton *btnLicense() const;
    QLabel *lblLink() const;

    void Button1_Pressed(QPushButton *button);
    bool lblLink_MouseDown(QLabel *label, qint64 x, qint64 y);
    bool imgDonate_MouseDown(ImageViewer *viewer, qint64 x, qint64 y);
    void btnLicense_Pressed(QPushButton *button);
    void Event_Opening();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

namespace shared {
// The one About window, built hidden on the first call; callers show it.
::winAbout *winAbout();
} // namespace shared

// The version as the About window shows it: the three numbers joined by ".".
QString VersionText(qint64 major, qint64 minor, qint64 bug);
