/*
 * Starts a fresh game. It empties the dice and holds, refills both score arrays with
 * ScoreSheet::kFree, and rebuilds both score lists from kRowLabels. It then tags every scorable
 * row with its category number and hands the first turn to the human through NewTurn. The category
 * constants serve as row indices in both the lists and the score arrays, so the label order, the
 * tags and the kCat/kRow values must all agree.
 */
#include "shell/winMain.h"

#include "toolkit/Canvas.h"
#include "toolkit/OwnerDrawnList.h"
#include "toolkit/FixedColors.h"

#include <QLabel>

namespace {

// One label per sheet row, in row order. The array size is fixed at ScoreSheet::kRowCount, so a
// missing or extra label fails to compile.
const char *const kRowLabels[ScoreSheet::kRowCount] = {
    "Ones",       "Twos",           "Threes",         "Fours",           "Fives",
    "Sixes",      "Upper Score",    "Bonus",          "Three of a Kind", "Four of a Kind",
    "Full House", "Small Straight", "Large Straight", "Pentoro",         "Chance",
    "TOTAL SCORE"};

} // namespace

void winMain::SetupGame()
{
    // Dice and holds go back to all zero and all false before NewTurn redraws them.
    mDice = {};
    mHeldDice = {};
    mIsHumanTurn = true;
    mGameOver = false;

    mHumanScores.clear();
    mComputerScores.clear();
    // Every row gets an entry, the total rows included, so that each array index lines up with a
    // list row.
    for (int row = 0; row < ScoreSheet::kRowCount; ++row) {
        mHumanScores.append(ScoreSheet::kFree);
        mComputerScores.append(ScoreSheet::kFree);
    }

    lstHumanScore()->RemoveAllRows();
    lstComputerScore()->RemoveAllRows();
    lstHumanScore()->SetColumnWidths(QStringLiteral("*,50"));
    lstComputerScore()->SetColumnWidths(QStringLiteral("*,50"));
    lstHumanScore()->SetHeaderAt(0, QStringLiteral("Category"));
    lstHumanScore()->SetHeaderAt(1, QStringLiteral("Score"));
    lstComputerScore()->SetHeaderAt(0, QStringLiteral("Category"));
    lstComputerScore()->SetHeaderAt(1, QStringLiteral("Score"));
    for (const char *label : kRowLabels) {
        const QStringList cells{QString::fromUtf8(label), QString()};
        lstHumanScore()->AddRow(cells);
        lstComputerScore()->AddRow(cells);
    }

    // Each tag equals its own row index. lstHumanScore_SelectionChanged reads the tag back as the
    // category to score and as the index into mHumanScores.
    for (qint64 i = kCatOnes; i <= kCatSixes; ++i) {
        lstHumanScore()->SetRowTagAt(i, i);
        lstComputerScore()->SetRowTagAt(i, i);
    }
    const qint64 lowerCategories[] = {kCatThreeOfAKind,  kCatFourOfAKind,   kCatFullHouse,
                                      kCatSmallStraight, kCatLargeStraight, kCatPentoro,
                                      kCatChance};
    for (qint64 category : lowerCategories)
        lstHumanScore()->SetRowTagAt(category, category);
    for (qint64 category : lowerCategories)
        lstComputerScore()->SetRowTagAt(category, category);
    // These rows get an invalid QVariant so that selecting one on the human sheet is rejected
    // before any scoring.
    for (qint64 row : {kRowUpperTotal, kRowBonus, kRowGrandTotal})
        lstHumanScore()->SetRowTagAt(row, QVariant());

    SetTextColor(lblStatus(), Qt::black);
    lblStatus()->setText(QStringLiteral("Welcome to Pentoro! Click Roll Dice to begin."));
    cnvDice()->Refresh(false);

    // mIsHumanTurn was set above, so the first turn is always the human's.
    NewTurn();
}
