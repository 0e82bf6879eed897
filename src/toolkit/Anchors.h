#pragma once

#include <Qt>

class QWidget;

// Keeps a child's distance to the chosen edges of its parent as the parent is resized; a
// control anchored to two opposite edges stretches with it. Call once the child and the
// parent have their design geometry.
void SetAnchors(QWidget *control, Qt::Edges edges);
Qt::Edges AnchorsOf(const QWidget *control);
