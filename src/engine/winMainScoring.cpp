/*
 * Keeps the running totals and detects the end of the game. UpdateTotals hands a player's score
 * array to the rule functions and writes the upper total, bonus and grand total into that player's
 * list. CheckGameOver waits until both sheets are full. It then turns the Roll button into "New
 * Game" and colours and words the status from the two grand totals shown.
 */
#include "shell/winMain.h"

#include "engine/rules/Scoring.h"
#include "engine/rules/Totals.h"
#include "toolkit/OwnerDrawnList.h"
#include "toolkit/FixedColors.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The span points straight into the list's storage, so it is only valid while the list is neither
// resized nor reallocated.
std::span<const std::int64_t> entries(const QList<std::int64_t> &scores)
{
    return {scores.constData(), std::size_t(scores.size())};
}
} // namespace

std::int64_t winMain::CalculateScore(std::int64_t category,
                                     const std::array<std::int64_t, 5> &dice) const
{
    return ::CalculateScore(category, dice);
}

void winMain::UpdateTotals(std::int64_t player)
{
    const bool human = player == kPlayerHuman;
    OwnerDrawnList *list = human ? lstHumanScore() : lstComputerScore();
    QList<std::int64_t> &scores = human ? mHumanScores : mComputerScores;

    const std::int64_t upper = UpperTotal(entries(scores));
    list->SetCellTextAt(kRowUpperTotal, 1, QString::number(upper));
    // The bonus is written into the array before the grand total is computed, so the second
    // entries() view already holds the new bonus.
    scores[kCatBonus] = BonusFor(upper);
    list->SetCellTextAt(kRowBonus, 1, QString::number(scores[kCatBonus]));
    list->SetCellTextAt(kRowGrandTotal, 1, QString::number(GrandTotal(entries(scores))));
}

bool winMain::CheckGameOver()
{
    // A full human sheet alone does not end the game; the computer's sheet must be full as well.
    if (!IsSheetFull(entries(mHumanScores)) || !IsSheetFull(entries(mComputerScores)))
        return false;

    mGameOver = true;
    btnRoll()->setText(QStringLiteral("New Game"));
    btnRoll()->setEnabled(true);

    // The totals are read back as shown; they always hold what UpdateTotals last wrote.
    const std::int64_t human = lstHumanScore()->CellTextAt(kRowGrandTotal, 1).toLongLong();
    const std::int64_t computer = lstComputerScore()->CellTextAt(kRowGrandTotal, 1).toLongLong();
    // The result colour arrives as separate channels and is rebuilt into a QColor for the status
    // label.
    const Rgb color = ResultColor(ResultOf(human, computer));
    SetTextColor(lblStatus(), QColor(color.r, color.g, color.b));
    lblStatus()->setText(QString::fromStdString(ResultText(human, computer)));
    return true;
}
