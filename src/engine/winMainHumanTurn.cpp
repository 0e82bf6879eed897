/*
 * Runs the human player's turn and sets up each turn for either player. NewTurn resets three rolls
 * and clears the holds, then either waits for the Roll button or hands off to armComputerStep.
 * Each Roll press goes through takeRoll, which rerolls only the unheld dice. After the third roll
 * the holds lock and the human score list opens. Picking a free category records its points,
 * refreshes the totals and passes the turn to the computer, unless CheckGameOver ends the game.
 * The five hold boxes map to die indices 0 to 4, and their ticks are copied into mHeldDice.
 */
#include "shell/winMain.h"

#include "toolkit/OwnerDrawnList.h"
#include "toolkit/Random.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

QList<QCheckBox *> winMain::holdBoxes() const
{
    // The order here is the die order: holdBoxChanged and the chkHoldN handlers use indices 0 to 4
    // in this same sequence.
    return {chkHold1(), chkHold2(), chkHold3(), chkHold4(), chkHold5()};
}

void winMain::resetRollsAndHolds()
{
    mRollsLeft = 3;
    lblRollsLeftValue()->setText(QString::number(mRollsLeft));
    mHeldDice.fill(false);
    // Flags first: a box handler raised by the unticking then copies back the same false.
    for (QCheckBox *box : holdBoxes())
        box->setChecked(false);
}

void winMain::takeRoll()
{
    // The count drops before rolling, so presses take it 3 → 2 → 1 → 0, and the third press is the
    // one that reaches zero and asks for a score.
    mRollsLeft -= 1;
    lblRollsLeftValue()->setText(QString::number(mRollsLeft));
    RollDice();
    DrawDice();
}

void winMain::NewTurn()
{
    resetRollsAndHolds();
    for (QCheckBox *box : holdBoxes())
        box->setEnabled(false);
    btnRoll()->setEnabled(true);
    btnRoll()->setText(QStringLiteral("Roll Dice"));

    // Both score lists stay locked at the start of a turn; the human list opens only after the
    // last roll, in btnRoll_Pressed.
    if (mIsHumanTurn) {
        lblStatus()->setText(QStringLiteral("Your turn. Click Roll Dice."));
        lstHumanScore()->setEnabled(false);
        lstComputerScore()->setEnabled(false);
    } else {
        lblStatus()->setText(QStringLiteral("Computer's turn."));
        btnRoll()->setEnabled(false);
        lstHumanScore()->setEnabled(false);
        // The computer's play is queued through armComputerStep with a delay argument of 1000
        // rather than run here, so this method returns before the computer moves.
        armComputerStep(QStringLiteral("ComputerTurn"), 1000);
    }
    DrawDice();
}

void winMain::RollDice()
{
    // Held dice keep their values. At the start of a turn every hold is false, so all five dice
    // are drawn fresh.
    for (std::size_t i = 0; i < mDice.size(); ++i)
        if (!mHeldDice[i])
            mDice[i] = mRand->InRange(1, 6);
}

void winMain::btnRoll_Pressed(QPushButton *)
{
    // Once the game is over the button reads "New Game", and the same press restarts through
    // SetupGame instead of rolling.
    if (mGameOver) {
        SetupGame();
        return;
    }

    takeRoll();
    if (mRollsLeft > 0) {
        btnRoll()->setText(QStringLiteral("Roll Again"));
        for (QCheckBox *box : holdBoxes())
            box->setEnabled(true);
    } else {
        btnRoll()->setText(QStringLiteral("Score Roll"));
        btnRoll()->setEnabled(false);
        for (QCheckBox *box : holdBoxes())
            box->setEnabled(false);
        lstHumanScore()->setEnabled(true);
        lblStatus()->setText(QStringLiteral("Select an available category to score."));
    }
}

void winMain::holdBoxChanged(std::size_t die, const QCheckBox *box)
{
    mHeldDice[die] = box->isChecked();
    DrawDice();
}

void winMain::chkHold1_ValueChanged(QCheckBox *box)
{
    holdBoxChanged(0, box);
}

void winMain::chkHold2_ValueChanged(QCheckBox *box)
{
    holdBoxChanged(1, box);
}

void winMain::chkHold3_ValueChanged(QCheckBox *box)
{
    holdBoxChanged(2, box);
}

void winMain::chkHold4_ValueChanged(QCheckBox *box)
{
    holdBoxChanged(3, box);
}

void winMain::chkHold5_ValueChanged(QCheckBox *box)
{
    holdBoxChanged(4, box);
}

void winMain::lstHumanScore_SelectionChanged(OwnerDrawnList *list)
{
    // -1 also arrives when this handler clears the selection itself, so that case has to end
    // quietly.
    const int row = list->SelectedRowIndex();
    if (row == -1)
        return;

    bool numeric = false;
    const QVariant tag = list->RowTagAt(row);
    const std::int64_t category = tag.toLongLong(&numeric);
    // The total and bonus rows carry an empty QVariant tag. Clicking "Upper Score", for example,
    // fails this check and is just deselected.
    if (!tag.isValid() || !numeric) {
        list->SetSelectedRowIndex(-1);
        return;
    }

    // Only an entry still below zero is open. After points are written, a second click on the same
    // row takes the "already used" branch.
    if (mHumanScores[category] < 0) {
        const std::int64_t points = CalculateScore(category, mDice);
        mHumanScores[category] = points;
        list->SetCellTextAt(row, 1, QString::number(points));
        list->setEnabled(false);
        // Writing the score before deselecting makes a re-raised selection event a no-op.
        list->SetSelectedRowIndex(-1);
        UpdateTotals(kPlayerHuman);
        // When both sheets are full the turn is not handed over, and the Roll button is left as
        // CheckGameOver set it.
        if (CheckGameOver())
            return;
        mIsHumanTurn = false;
        NewTurn();
    } else {
        lblStatus()->setText(QStringLiteral("Category already used. Choose another."));
        list->SetSelectedRowIndex(-1);
    }
}
