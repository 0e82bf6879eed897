#pragma once

#include <QTextEdit>

// A multi-line text area. Where tabs are not allowed the Tab key never types one: it moves the
// focus on where another control takes it, and otherwise does nothing. Qt alone types the tab
// when no other control can take the focus.
class TextArea : public QTextEdit {
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;

    bool AllowTabs() const { return !tabChangesFocus(); }
    void SetAllowTabs(bool allow) { setTabChangesFocus(!allow); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
