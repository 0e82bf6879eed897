#pragma once

#include <QColor>

class QWidget;

// The colour a label or similar control draws its text in; set explicitly so that it stays
// as chosen in a dark system appearance too.
void SetTextColor(QWidget *control, const QColor &color);
QColor TextColor(const QWidget *control);
