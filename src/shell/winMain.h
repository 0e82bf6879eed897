#pragma once

#include "engine/rules/ScoreSheet.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class Canvas;
class Graphics;
class OwnerDrawnList;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class Random;
class Timer;

// The main game window: it holds the whole game state, owns the fifteen controls and
// carries the game's turn flow, the board painting and the menu commands as its methods.
class winMain : public QMainWindow {
    Q_OBJECT

public:
    winMain();
    ~winMain() override;

    // Construction steps, run once each and in this order by the shared accessor.
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // Controls, looked up by name on every call.
    QLabel *lblYourScore() const;
    OwnerDrawnList *lstHumanScore() const;
    QLabel *lblComputerScore() const;
    OwnerDrawnList *lstComputerScore() const;
    Canvas *cnvDice() const;
    QCheckBox *chkHold1() const;
    QCheckBox *chkHold2() const;
    QCheckBox *chkHold3() const;
    QCheckBox *chkHold4() const;
    QCheckBox *chkHold5() const;
    QLabel *lblStatus() const;
    QLabel *lblRollsLeftLabel() const;
    QLabel *lblRollsLeftValue() const;
    Timer *tmrComputer() const;
    QPushButton *btnRoll() const;

    // Control event handlers.
    void lstHumanScore_SelectionChanged(OwnerDrawnList *list);
    bool lstHumanScore_PaintHeaderContent(OwnerDrawnList *list, Graphics &g, qint64 column);
    bool lstHumanScore_PaintCellBackground(OwnerDrawnList *list, Graphics &g, qint64 row,
                                           qint64 column);
    bool lstHumanScore_PaintCellText(OwnerDrawnList *list, Graphics &g, qint64 row, qint64 column,
                                     qint64 x, qint64 y);
    bool lstComputerScore_PaintHeaderContent(OwnerDrawnList *list, Graphics &g, qint64 column);
    bool lstComputerScore_PaintCellBackground(OwnerDrawnList *list, Graphics &g, qint64 row,
                                              qint64 column);
    bool lstComputerScore_PaintCellText(OwnerDrawnList *list, Graphics &g, qint64 row,
                                        qint64 column, qint64 x, qint64 y);
    void cnvDice_Paint(Canvas *canvas, Graphics &g);
    bool cnvDice_MouseDown(Canvas *canvas, qint64 x, qint64 y);
    void chkHold1_ValueChanged(QCheckBox *box);
    void chkHold2_ValueChanged(QCheckBox *box);
    void chkHold3_ValueChanged(QCheckBox *box);
    void chkHold4_ValueChanged(QCheckBox *box);
    void chkHold5_ValueChanged(QCheckBox *box);
    void tmrComputer_Action(Timer *timer);
    void btnRoll_Pressed(QPushButton *button);

    // Menu items, looked up by name anywhere in the window's menu bar.
    QAction *HelpMenu() const;
    QAction *HelpLicenseAgreement() const;
    QAction *HelpAbout() const;
    QAction *UntitledSeparator() const;
    QAction *HelpUserGuide() const;
    QAction *HelpRules() const;
    QAction *EditMenu() const;
    QAction *EditSelectAll() const;
    QAction *EditSeparator2() const;
    QAction *EditClear() const;
    QAction *EditPaste() const;
    QAction *EditCopy() const;
    QAction *EditCut() const;
    QAction *EditSeparator1() const;
    QAction *EditUndo() const;
    QAction *FileMenu() const;
    QAction *FileQuit() const;
    void AddMenuHandlers(QObject *target);

    void Event_Closing();
    void Event_Opening();

    // Menu commands; each reports whether it carried out the command.
    bool _FileQuit_Action();
    bool _HelpAbout_Action();
    bool _HelpLicenseAgreement_Action();
    bool _HelpRules_Action();
    bool _HelpUserGuide_Action();

    std::unique_ptr<Random> mRand;

protected:
    void closeEvent(QCloseEvent *event) override;

    // Engine methods.
    bool CheckGameOver();
    void DrawDice();
    void EndComputerTurn();
    void UpdateTotals(std::int64_t player);
    void RollDice();
    void ComputerTurn();
    std::int64_t CalculateScore(std::int64_t category,
                                const std::array<std::int64_t, 5> &dice) const;
    void ComputerDecideHolds();
    void NewTurn();
    void ComputerRollAgain();
    void ComputerDecideAndRoll();
    void ComputerChooseAndScore();
    void SetupGame();

    static constexpr std::int64_t kCatOnes = ScoreSheet::kCatOnes;
    static constexpr std::int64_t kCatTwos = ScoreSheet::kCatTwos;
    static constexpr std::int64_t kCatThrees = ScoreSheet::kCatThrees;
    static constexpr std::int64_t kCatFours = ScoreSheet::kCatFours;
    static constexpr std::int64_t kCatFives = ScoreSheet::kCatFives;
    static constexpr std::int64_t kCatSixes = ScoreSheet::kCatSixes;
    static constexpr std::int64_t kRowUpperTotal = ScoreSheet::kRowUpperTotal;
    static constexpr std::int64_t kRowBonus = ScoreSheet::kRowBonus;
    static constexpr std::int64_t kCatBonus = ScoreSheet::kCatBonus;
    static constexpr std::int64_t kCatThreeOfAKind = ScoreSheet::kCatThreeOfAKind;
    static constexpr std::int64_t kCatFourOfAKind = ScoreSheet::kCatFourOfAKind;
    static constexpr std::int64_t kCatFullHouse = ScoreSheet::kCatFullHouse;
    static constexpr std::int64_t kCatSmallStraight = ScoreSheet::kCatSmallStraight;
    static constexpr std::int64_t kCatLargeStraight = ScoreSheet::kCatLargeStraight;
    static constexpr std::int64_t kCatPentoro = ScoreSheet::kCatPentoro;
    static constexpr std::int64_t kCatChance = ScoreSheet::kCatChance;
    static constexpr std::int64_t kRowGrandTotal = ScoreSheet::kRowGrandTotal;
    static constexpr std::int64_t kPlayerHuman = ScoreSheet::kPlayerHuman;
    static constexpr std::int64_t kPlayerComputer = ScoreSheet::kPlayerComputer;

    std::array<std::int64_t, 5> mDice{};
    std::array<bool, 5> mHeldDice{};
    QList<std::int64_t> mHumanScores;
    QList<std::int64_t> mComputerScores;
    std::int64_t mRollsLeft = 0;
    bool mIsHumanTurn = false;
    bool mGameOver = false;
    QString mTimerAction;

private:
    QAction *menuItem(const char *name) const;
    QList<QCheckBox *> holdBoxes() const;
    void holdBoxChanged(std::size_t die, const QCheckBox *box);
    // A turn's start for either player: three rolls, no holds, every hold box unticked.
    void resetRollsAndHolds();
    // One roll of the dice not held, counted and shown.
    void takeRoll();
    // Names the computer's next step, then sets the period, then starts the timer once.
    void armComputerStep(const QString &step, int period);

    // Tests reach the protected game state through this one named door.
    friend class winMainProbe;
};

namespace shared {
// The one main window: built, opened and shown on the first call, the same window after.
::winMain *winMain();
} // namespace shared
