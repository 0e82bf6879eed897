/*
 * Builds the main window's fifteen controls inside the central content widget, and the accessors
 * at the end find each one again by object name. Each visible control goes through place, which
 * names it, sets its fixed geometry, anchors it and takes away keyboard focus. addLabel,
 * addScoreList and addHoldBox add defaults for their kind on top of place. Events reach winMain's
 * handler methods either through Qt signals or through the paint and mouse callbacks that the list
 * and canvas expose.
 */
#include "shell/winMain.h"

#include "toolkit/Anchors.h"
#include "toolkit/Canvas.h"
#include "toolkit/FindControl.h"
#include "toolkit/FitText.h"
#include "toolkit/OwnerDrawnList.h"
#include "toolkit/FixedColors.h"
#include "toolkit/Timer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Left-top controls keep their offset from the top-left corner. Right-top controls move with the
// right edge. Left-bottom controls move with the bottom edge.
constexpr Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kRightTop = Qt::RightEdge | Qt::TopEdge;
constexpr Qt::Edges kLeftBottom = Qt::LeftEdge | Qt::BottomEdge;

// Fixed colours, the same in a light and a dark system appearance.
const QString kRollButtonStyle = QStringLiteral(
    "QPushButton { background-color: rgb(246, 137, 98); color: rgb(0, 0, 0);"
    " border: none; border-radius: 8px; }"
    "QPushButton:disabled { background-color: rgb(224, 224, 224); color: rgb(176, 176, 176); }");

// Sizes are in the window's own points, the unit of every position and size here.
QFont systemFont(int points, bool bold)
{
    // Starts from the application font so the family stays the platform's. The size is set in
    // pixels, the same unit as the geometry rectangles below.
    QFont font = QApplication::font();
    font.setPixelSize(points);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

template <typename Control>
Control *place(Control *control, const char *name, QRect box, Qt::Edges anchors, QFont font)
{
    // setGeometry has to come before SetAnchors, because SetAnchors records the distances to the
    // parent's edges from the current geometry; anchoring first would record the default geometry.
    control->setObjectName(QLatin1String(name));
    control->setGeometry(box);
    SetAnchors(control, anchors);
    control->setFont(font);
    control->setFocusPolicy(Qt::NoFocus);
    return control;
}

QLabel *addLabel(QWidget *content, const char *name, QRect box, Qt::Edges anchors, int points,
                 bool bold, const char *text)
{
    // With autoFillBackground the label paints its own palette background instead of letting the
    // parent show through.
    auto *label = new FitLabel(content);
    SetTextColor(label, Qt::black);
    label->setAutoFillBackground(true);
    label->setText(QString::fromUtf8(text));
    return place(label, name, box, anchors, systemFont(points, bold));
}

OwnerDrawnList *addScoreList(QWidget *content, const char *name, QRect box, Qt::Edges anchors)
{
    // place sets NoFocus, and the setFocusPolicy just below overrides it for lists.
    auto *list = place(new OwnerDrawnList(2, content), name, box, anchors, systemFont(13, false));
    // A click may focus a list (it shows a focus ring), but Tab never lands on one.
    list->setFocusPolicy(Qt::ClickFocus);
    // The whole score sheet, never scrolled.
    list->SetRowsShown(ScoreSheet::kRowCount);
    list->setEnabled(false);
    return list;
}

using HeaderHook = bool (winMain::*)(OwnerDrawnList *, Graphics &, qint64);
using BackgroundHook = bool (winMain::*)(OwnerDrawnList *, Graphics &, qint64, qint64);
using TextHook = bool (winMain::*)(OwnerDrawnList *, Graphics &, qint64, qint64, qint64, qint64);

// Turns three winMain member functions into the list's paint callbacks. Each lambda copies window,
// list and the member pointer, and the int arguments widen to qint64 on the call. Each hook's bool
// result goes back to the list unchanged.
void bindPaintHooks(winMain *window, OwnerDrawnList *list, HeaderHook header,
                    BackgroundHook background, TextHook text)
{
    list->PaintHeaderContent = [=](Graphics &g, int column) {
        return (window->*header)(list, g, column);
    };
    list->PaintCellBackground = [=](Graphics &g, int row, int column) {
        return (window->*background)(list, g, row, column);
    };
    list->PaintCellText = [=](Graphics &g, int row, int column, int x, int y) {
        return (window->*text)(list, g, row, column, x, y);
    };
}

// All five boxes share top 477, width 60 and height 20; only the left edge differs from box to
// box.
QCheckBox *addHoldBox(QWidget *content, const char *name, int left)
{
    auto *box = place(new FitCheckBox(QStringLiteral("Hold"), content), name,
                      QRect(left, 477, 60, 20), kLeftBottom, systemFont(13, true));
    // The caption sits on the window's fixed white.
    SetTextColor(box, Qt::black);
    box->setEnabled(false);
    return box;
}

} // namespace

void winMain::_CreateControls0()
{
    // Layout must have set the central widget first. Every control is parented to it, which is
    // where the accessors search.
    QWidget *content = centralWidget();

    addLabel(content, "lblYourScore", {20, 10, 250, 20}, kLeftTop, 13, true, "Your Score");

    OwnerDrawnList *human = addScoreList(content, "lstHumanScore", {20, 34, 250, 298}, kLeftTop);
    // Only the human's list requires a selection and reports selection changes. The computer's
    // list gets paint hooks only.
    human->SetSelectionRequired(true);
    connect(human, &OwnerDrawnList::SelectionChanged, this,
            &winMain::lstHumanScore_SelectionChanged);
    bindPaintHooks(this, human, &winMain::lstHumanScore_PaintHeaderContent,
                   &winMain::lstHumanScore_PaintCellBackground,
                   &winMain::lstHumanScore_PaintCellText);

    addLabel(content, "lblComputerScore", {310, 10, 250, 20}, kLeftTop, 13, true,
             "Computer's Score");

    // Anchored right and top, so when the content widens the list moves with the right edge and
    // keeps its 250 width.
    OwnerDrawnList *computer =
        addScoreList(content, "lstComputerScore", {310, 34, 250, 298}, kRightTop);
    bindPaintHooks(this, computer, &winMain::lstComputerScore_PaintHeaderContent,
                   &winMain::lstComputerScore_PaintCellBackground,
                   &winMain::lstComputerScore_PaintCellText);

    auto *dice = place(new Canvas(content), "cnvDice", {20, 385, 540, 84}, kLeftBottom, font());
    // The canvas callbacks capture this and the canvas pointer. MouseDown returns whatever
    // cnvDice_MouseDown returns.
    dice->Paint = [this, dice](Graphics &g) { cnvDice_Paint(dice, g); };
    dice->MouseDown = [this, dice](int x, int y) { return cnvDice_MouseDown(dice, x, y); };

    // Names and handlers pair by index with holdLefts; box i gets left holdLefts[i], so chkHold3
    // sits at 268.
    const std::pair<const char *, void (winMain::*)(QCheckBox *)> holdBoxes[] = {
        {"chkHold1", &winMain::chkHold1_ValueChanged},
        {"chkHold2", &winMain::chkHold2_ValueChanged},
        {"chkHold3", &winMain::chkHold3_ValueChanged},
        {"chkHold4", &winMain::chkHold4_ValueChanged},
        {"chkHold5", &winMain::chkHold5_ValueChanged}};
    const int holdLefts[] = {45, 157, 268, 381, 492};
    for (int i = 0; i < 5; ++i) {
        QCheckBox *box = addHoldBox(content, holdBoxes[i].first, holdLefts[i]);
        const auto handler = holdBoxes[i].second;
        // toggled fires on both tick and untick, and also when code calls setChecked. The handler
        // receives the box, not the new state.
        connect(box, &QCheckBox::toggled, this, [this, box, handler] { (this->*handler)(box); });
    }

    addLabel(content, "lblStatus", {20, 344, 540, 29}, kLeftBottom, 20, true,
             "Welcome to Pentoro! Click Roll Dice to begin.");
    addLabel(content, "lblRollsLeftLabel", {243, 515, 72, 20}, kLeftBottom, 16, false,
             "Rolls Left:");
    addLabel(content, "lblRollsLeftValue", {323, 515, 20, 20}, kLeftBottom, 16, true, "3");

    // The timer is neither placed nor anchored. It is parented to content only so that
    // tmrComputer() finds it there. It starts off with period 2000, and its Action signal drives
    // tmrComputer_Action.
    auto *timer = new Timer(content);
    timer->setObjectName(QStringLiteral("tmrComputer"));
    timer->SetPeriod(2000);
    timer->SetRunMode(Timer::Off);
    connect(timer, &Timer::Action, this, &winMain::tmrComputer_Action);

    auto *roll = place(new FitButton(QStringLiteral("Roll Dice"), content), "btnRoll",
                       {234, 557, 112, 32}, kLeftBottom, systemFont(14, true));
    // The style sheet replaces the platform look with fixed colours and gives the disabled state
    // its own grey.
    roll->setStyleSheet(kRollButtonStyle);
    roll->setAutoDefault(false);
    // The lambda drops the checked flag that clicked sends and hands btnRoll_Pressed the button
    // instead.
    connect(roll, &QPushButton::clicked, this, [this, roll] { btnRoll_Pressed(roll); });
}

// clang-format off
QLabel *winMain::lblYourScore() const { return FindControl<QLabel>(centralWidget(), "lblYourScore"); }
// Every accessor searches content again on each call and caches nothing, so renaming a control in
// _CreateControls0 must be matched in its accessor.
OwnerDrawnList *winMain::lstHumanScore() const { return FindControl<OwnerDrawnList>(centralWidget(), "lstHumanScore"); }
QLabel *winMain::lblComputerScore() const { return FindControl<QLabel>(centralWidget(), "lblComputerScore"); }
OwnerDrawnList *winMain::lstComputerScore() const { return FindControl<OwnerDrawnList>(centralWidget(), "lstComputerScore"); }
Canvas *winMain::cnvDice() const { return FindControl<Canvas>(centralWidget(), "cnvDice"); }
QCheckBox *winMain::chkHold1() const { return FindControl<QCheckBox>(centralWidget(), "chkHold1"); }
QCheckBox *winMain::chkHold2() const { return FindControl<QCheckBox>(centralWidget(), "chkHold2"); }
QCheckBox *winMain::chkHold3() const { return FindControl<QCheckBox>(centralWidget(), "chkHold3"); }
QCheckBox *winMain::chkHold4() const { return FindControl<QCheckBox>(centralWidget(), "chkHold4"); }
QCheckBox *winMain::chkHold5() const { return FindControl<QCheckBox>(centralWidget(), "chkHold5"); }
QLabel *winMain::lblStatus() const { return FindControl<QLabel>(centralWidget(), "lblStatus"); }
QLabel *winMain::lblRollsLeftLabel() const { return FindControl<QLabel>(centralWidget(), "lblRollsLeftLabel"); }
QLabel *winMain::lblRollsLeftValue() const { return FindControl<QLabel>(centralWidget(), "lblRollsLeftValue"); }
Timer *winMain::tmrComputer() const { return FindControl<Timer>(centralWidget(), "tmrComputer"); }
QPushButton *winMain::btnRoll() const { return FindControl<QPushButton>(centralWidget(), "btnRoll"); }
// clang-format on
