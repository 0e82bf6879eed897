/*
 * Wraps a main-window pointer and forwards to its protected members, so tests can read and
 * overwrite the dice, holds, score lists, roll count and turn flags and can run engine steps one
 * at a time instead of through clicks and timers. freshWindow deletes the shared window and then
 * asks the same accessor for a window again.
 */
#pragma once

#include "shell/winMain.h"

// The tests' door to the main window's protected game state and engine steps.
class winMainProbe {
public:
    explicit winMainProbe(winMain *window)
        : w(window)
    {
    }

    // Closes out any window an earlier test left and opens a new one with a new game.
    static winMain *freshWindow()
    {
        // Deleting the shared window first keeps a window an earlier test left from carrying its
        // game or its open state into the next test.
        delete shared::winMain();
        return shared::winMain();
    }

    // These accessors hand back references, not copies, so a test can set up dice, holds or scores
    // before it calls an engine step such as UpdateTotals or CalculateScore.
    std::array<std::int64_t, 5> &dice() { return w->mDice; }
    std::array<bool, 5> &held() { return w->mHeldDice; }
    QList<std::int64_t> &humanScores() { return w->mHumanScores; }
    QList<std::int64_t> &computerScores() { return w->mComputerScores; }
    std::int64_t &rollsLeft() { return w->mRollsLeft; }
    bool &isHumanTurn() { return w->mIsHumanTurn; }
    bool &gameOver() { return w->mGameOver; }
    QString &timerAction() { return w->mTimerAction; }

    void SetupGame() { w->SetupGame(); }
    void NewTurn() { w->NewTurn(); }
    void RollDice() { w->RollDice(); }
    void UpdateTotals(std::int64_t player) { w->UpdateTotals(player); }
    bool CheckGameOver() { return w->CheckGameOver(); }
    void ComputerTurn() { w->ComputerTurn(); }
    void ComputerRollAgain() { w->ComputerRollAgain(); }
    void ComputerDecideAndRoll() { w->ComputerDecideAndRoll(); }
    void ComputerDecideHolds() { w->ComputerDecideHolds(); }
    void ComputerChooseAndScore() { w->ComputerChooseAndScore(); }
    void EndComputerTurn() { w->EndComputerTurn(); }
    void DrawDice() { w->DrawDice(); }
    std::int64_t CalculateScore(std::int64_t category, const std::array<std::int64_t, 5> &dice)
    {
        return w->CalculateScore(category, dice);
    }

private:
    // Not owned: the probe must not be used after the window it wraps is deleted.
    winMain *w;
};
