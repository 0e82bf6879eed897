/*
 * Runs the computer's turn as a chain of timed steps. Each step does its work and arms the
 * one-shot timer with the name of the next step; tmrComputer_Action dispatches on that name when
 * the timer fires. ComputerTurn starts, ComputerRollAgain and ComputerDecideAndRoll alternate
 * while rolls remain, and ComputerChooseAndScore follows. EndComputerTurn then hands over to the
 * human unless the game is over.
 */
#include "shell/winMain.h"

#include "engine/rules/CategoryChoice.h"
#include "engine/rules/HoldStrategy.h"
#include "toolkit/OwnerDrawnList.h"
#include "toolkit/Timer.h"

#include <QLabel>

namespace {
constexpr int kStepPeriod = 1000;
constexpr int kScoreShownPeriod = 2500;
} // namespace

void winMain::tmrComputer_Action(Timer *timer)
{
    // The timer is switched off before the step runs, because the step may arm it again with a new
    // period.
    timer->SetRunMode(Timer::Off);

    ::winMain *window = shared::winMain();
    const QString &step = window->mTimerAction;
    if (step == QLatin1String("ComputerTurn"))
        window->ComputerTurn();
    else if (step == QLatin1String("ComputerDecideAndRoll"))
        window->ComputerDecideAndRoll();
    else if (step == QLatin1String("ComputerRollAgain"))
        window->ComputerRollAgain();
    else if (step == QLatin1String("ComputerChooseAndScore"))
        window->ComputerChooseAndScore();
    else if (step == QLatin1String("EndComputerTurn"))
        window->EndComputerTurn();
}

void winMain::armComputerStep(const QString &step, int period)
{
    mTimerAction = step;
    tmrComputer()->SetPeriod(period);
    tmrComputer()->SetRunMode(Timer::Once);
}

void winMain::ComputerTurn()
{
    resetRollsAndHolds();
    lblStatus()->setText(QStringLiteral("Computer is rolling..."));
    ComputerRollAgain();
}

void winMain::ComputerRollAgain()
{
    // With no rolls left, scoring happens at once instead of after another wait.
    if (mRollsLeft < 1) {
        ComputerChooseAndScore();
        return;
    }
    takeRoll();
    // After the last roll the next step scores; otherwise the holds are decided first. Either way
    // it waits kStepPeriod.
    armComputerStep(mRollsLeft < 1 ? QStringLiteral("ComputerChooseAndScore")
                                   : QStringLiteral("ComputerDecideAndRoll"),
                    kStepPeriod);
}

void winMain::ComputerDecideAndRoll()
{
    ComputerDecideHolds();
    DrawDice();
    armComputerStep(QStringLiteral("ComputerRollAgain"), kStepPeriod);
}

void winMain::ComputerDecideHolds()
{
    mHeldDice = DecideHolds(mDice).held;
}

void winMain::ComputerChooseAndScore()
{
    const std::optional<CategoryChoice> choice =
        ChooseCategory(mDice, {mComputerScores.constData(), std::size_t(mComputerScores.size())});
    // The turn order always leaves the computer a free category; without one nothing is
    // written and the turn simply ends.
    if (choice) {
        mComputerScores[choice->category] = choice->points;
        lstComputerScore()->SetCellTextAt(choice->category, 1, QString::number(choice->points));
        UpdateTotals(kPlayerComputer);
        lblStatus()->setText(QStringLiteral("Computer scores %1 for %2.")
                                 .arg(choice->points)
                                 .arg(lstComputerScore()->CellTextAt(choice->category, 0)));
    }
    // The score message stays visible for the longer kScoreShownPeriod before the turn ends,
    // whether or not anything was scored.
    armComputerStep(QStringLiteral("EndComputerTurn"), kScoreShownPeriod);
}

void winMain::EndComputerTurn()
{
    if (CheckGameOver())
        return;
    mIsHumanTurn = true;
    NewTurn();
}
