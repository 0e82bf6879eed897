#include "toolkit/TextArea.h"

#include <QKeyEvent>

void TextArea::keyPressEvent(QKeyEvent *event)
{
    // A Tab that reaches this point found no control to move the focus to.
    if (!AllowTabs() && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}
