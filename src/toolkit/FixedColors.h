#pragma once

#include <QColor>

class QWidget;

// Colours a control keeps whatever the system's appearance, dark included: those of its text
// and of the ground it fills behind its children.
void SetTextColor(QWidget *control, const QColor &color);
QColor TextColor(const QWidget *control);
void SetBackgroundColor(QWidget *control, const QColor &color);
