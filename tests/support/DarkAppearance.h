#pragma once

#include <QApplication>
#include <QPalette>

// A dark system appearance for as long as it lives: Qt 6.4 shows one only as a palette of dark
// grounds and light texts. The palette in force before comes back afterwards.
class DarkAppearance {
public:
    DarkAppearance()
        : mOriginal(QApplication::palette())
    {
        QPalette dark = mOriginal;
        for (auto role :
             {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button})
            dark.setColor(role, QColor(35, 35, 35));
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(235, 235, 235));
        QApplication::setPalette(dark);
    }
    ~DarkAppearance() { QApplication::setPalette(mOriginal); }

    DarkAppearance(const DarkAppearance &) = delete;
    DarkAppearance &operator=(const DarkAppearance &) = delete;

private:
    QPalette mOriginal;
};
