#pragma once

#include "toolkit/TextArea.h"

#include <QWidget>

class QPushButton;

// The license-agreement window: the terms of use in an editable text area and an OK button
// that closes the window. Only one is open at a time.
class winLicense : public QWidget {
    Q_OBJECT

public:
    winLicense();

    // Construction steps, run once each and in this order by the constructor.
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // Controls, looked up by name on every call.
    TextArea *txtLicense() const;
    QPushButton *btnOK() const;

    void btnOK_Pressed(QPushButton *button);
    void Event_Opening();

    // A title bar without buttons, on the platform of that name. Qt's macOS backend makes
    // such a window resizable only with the maximise hint, so there it gets that one too.
    static Qt::WindowFlags WindowFlagsFor(const QString &platformName);

protected:
    void closeEvent(QCloseEvent *event) override;
};

namespace shared {
// The open license window, or a newly built one (visible at once) when none is open.
::winLicense *winLicense();
} // namespace shared
