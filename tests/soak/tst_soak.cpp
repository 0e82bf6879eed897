// A long seeded storm of everything a player and the toolkit can do to the main window: presses
// of the roll button whether it is enabled or not, clicks anywhere on the dice board, the hold
// boxes and both score lists, selections made from code, computer steps delivered early or late,
// the Help menu's commands and repaints. After every single event the game state must still be
// one the rules allow. The run prints its seed; PENTORO_SOAK_SEED replays it exactly.

#include "support/TestMain.h"
#include "support/UrlCatcher.h"
#include "support/winMainProbe.h"

#include "engine/rules/Scoring.h"
#include "info/winAbout.h"
#include "info/winLicense.h"
#include "toolkit/Canvas.h"
#include "toolkit/OwnerDrawnList.h"
#include "toolkit/Random.h"
#include "toolkit/FixedColors.h"
#include "toolkit/Timer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QUrl>

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace {

using Dice = std::array<std::int64_t, 5>;
using Holds = std::array<bool, 5>;
using Scores = QList<std::int64_t>;

// The run goes on until both minimums are reached, whichever takes longer, but never beyond
// kMaxEvents.
constexpr std::int64_t kMinEvents = 250000;
constexpr int kMinGames = 200;
// Far more than the minimum games need; reaching it means games stopped finishing.
constexpr std::int64_t kMaxEvents = 1000000;
// How many of the latest events, with the state each left, are kept for the failure report.
constexpr std::size_t kLogLength = 30;

// The thirteen scoring rows of the sixteen-row sheet; rows 6, 7 and 15 are the upper total, the
// bonus and the grand total, as the labels below show.
constexpr int kCategories[13] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14};
constexpr int kUpperTotalRow = 6;
constexpr int kBonusRow = 7;
constexpr int kGrandTotalRow = 15;

// The label each list must show in column 0, row by row; also used to name rows in failure
// messages.
const char *const kRowLabels[16] = {
    "Ones",       "Twos",           "Threes",         "Fours",           "Fives",
    "Sixes",      "Upper Score",    "Bonus",          "Three of a Kind", "Four of a Kind",
    "Full House", "Small Straight", "Large Straight", "Pentoro",         "Chance",
    "TOTAL SCORE"};

// The only step names the armed timer may hold; checkState rejects an armed timer naming anything
// else.
const char *const kSteps[5] = {"ComputerTurn", "ComputerDecideAndRoll", "ComputerRollAgain",
                               "ComputerChooseAndScore", "EndComputerTurn"};

// Clicking a disabled control is part of the storm, and the headless platform cannot raise or
// size windows; the toolkit's notes about either say nothing about the game and would drown the
// log, so only they are kept out of it.
QtMessageHandler previousHandler = nullptr;

// Drops only warnings that match one of the two patterns and passes every other message on to the
// handler that was installed before, which initTestCase saves before any event is sent.
void quietToolkitNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool untakenClick = message.startsWith(QLatin1String("Mouse event")) &&
                              message.endsWith(QLatin1String("not accepted by receiving widget"));
    const bool headless = message.startsWith(QLatin1String("This plugin does not support"));
    if (type == QtWarningMsg && (untakenClick || headless))
        return;
    previousHandler(type, context, message);
}

// Every kind has one action in perform, one text in describe and a weight in pickEvent.
enum class Kind {
    Roll,
    Board,
    BoardDouble,
    HoldBox,
    HumanRow,
    HumanPoint,
    ComputerRow,
    SelectHuman,
    SelectComputer,
    TimerStep,
    About,
    License,
    Rules,
    UserGuide,
    AboutOk,
    AboutLicense,
    LicenseOk,
    Repaint,
};

// One step of the storm; which fields matter depends on the kind.
struct Event {
    Kind kind = Kind::Repaint;
    // Hold box and die run 0 to 4; human rows 0 to 15; computer rows -1 to 15, where -1 is only
    // kept for a code selection.
    int index = 0; // hold box, die or row
    // Press point in the dice board's or the human list viewport's coordinates, for Board,
    // BoardDouble and HumanPoint.
    QPoint at;

    // Text for the event log and failure messages; hold boxes are numbered from 1 there, as on
    // screen.
    QString describe() const
    {
        const QString point = QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y());
        switch (kind) {
        case Kind::Roll:
            return QStringLiteral("roll button");
        case Kind::Board:
            return QStringLiteral("dice board press at ") + point;
        case Kind::BoardDouble:
            return QStringLiteral("dice board double click at ") + point;
        case Kind::HoldBox:
            return QStringLiteral("hold box %1").arg(index + 1);
        case Kind::HumanRow:
            return QStringLiteral("click on human row %1").arg(index);
        case Kind::HumanPoint:
            return QStringLiteral("click on human list at ") + point;
        case Kind::ComputerRow:
            return QStringLiteral("click on computer row %1").arg(index);
        case Kind::SelectHuman:
            return QStringLiteral("code selects human row %1").arg(index);
        case Kind::SelectComputer:
            return QStringLiteral("code selects computer row %1").arg(index);
        case Kind::TimerStep:
            return QStringLiteral("timer action");
        case Kind::About:
            return QStringLiteral("Help > About");
        case Kind::License:
            return QStringLiteral("Help > License Agreement");
        case Kind::Rules:
            return QStringLiteral("Help > Rules");
        case Kind::UserGuide:
            return QStringLiteral("Help > User Guide");
        case Kind::AboutOk:
            return QStringLiteral("About OK");
        case Kind::AboutLicense:
            return QStringLiteral("About license button");
        case Kind::LicenseOk:
            return QStringLiteral("license OK");
        case Kind::Repaint:
            return QStringLiteral("repaint");
        }
        // Reached only for a value outside the listed kinds.
        return QString();
    }
};

// A kind's relative chance in pickEvent's draw; weight 0 means it can never be drawn.
struct Weighted {
    Kind kind;
    int weight;
};

// Everything the checks compare between before and after one event.
struct State {
    Dice dice{};
    Holds held{};
    Scores human;
    Scores computer;
    std::int64_t rollsLeft = 0;
    bool humanTurn = false;
    bool gameOver = false;
    // Name of the timer action the probe reports as pending; not part of sameGame.
    QString step;
    // Armed means the computer's timer is in single-shot mode, the mode NewTurn sets for the
    // computer's turn.
    bool timerArmed = false;
    bool rollEnabled = false;
    std::array<bool, 5> boxEnabled{};
    std::array<bool, 5> boxChecked{};
    bool humanListEnabled = false;

    // The game itself, without the controls that show it.
    bool sameGame(const State &o) const
    {
        // Compares neither the step name nor any control's enabled or ticked state, only the
        // game's own data.
        return dice == o.dice && held == o.held && human == o.human && computer == o.computer &&
               rollsLeft == o.rollsLeft && humanTurn == o.humanTurn && gameOver == o.gameOver &&
               timerArmed == o.timerArmed;
    }
};

// Ordered by die, so box i belongs to die i for both clicks and comparisons.
std::array<QCheckBox *, 5> holdBoxes(const winMain *w)
{
    return {w->chkHold1(), w->chkHold2(), w->chkHold3(), w->chkHold4(), w->chkHold5()};
}

// A snapshot read through the probe and the widgets, taken once before the run and once after
// every event.
State capture(winMain *w)
{
    winMainProbe p(w);
    State s;
    s.dice = p.dice();
    s.held = p.held();
    s.human = p.humanScores();
    s.computer = p.computerScores();
    s.rollsLeft = p.rollsLeft();
    s.humanTurn = p.isHumanTurn();
    s.gameOver = p.gameOver();
    s.step = p.timerAction();
    s.timerArmed = w->tmrComputer()->RunMode() == Timer::Once;
    s.rollEnabled = w->btnRoll()->isEnabled();
    const auto boxes = holdBoxes(w);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        s.boxEnabled[i] = boxes[i]->isEnabled();
        s.boxChecked[i] = boxes[i]->isChecked();
    }
    s.humanListEnabled = w->lstHumanScore()->isEnabled();
    return s;
}

// -1 marks an unscored category, so the count runs from 0 to 13; totals and bonus rows are never
// counted.
int scoredCount(const Scores &scores)
{
    int count = 0;
    for (int c : kCategories)
        count += scores[c] != -1 ? 1 : 0;
    return count;
}

// The points a category can hold at all, whatever the dice were.
bool allowedScore(int category, std::int64_t points)
{
    // An upper category holds a multiple of its face up to five dice: for Fours (category 3, face
    // 4) that is 0, 4, 8, 12, 16 or 20.
    if (category <= 5) {
        const int face = category + 1;
        return points >= 0 && points <= 5 * face && points % face == 0;
    }
    switch (category) {
    case 8:
    case 9:
    case 14:
        // Rows 8, 9 and 14 are either 0 or a sum of five dice, which lies between 5 and 30.
        return points == 0 || (points >= 5 && points <= 30);
    case 10:
        return points == 0 || points == 25;
    case 11:
        return points == 0 || points == 30;
    case 12:
        return points == 0 || points == 40;
    case 13:
        return points == 0 || points == 50;
    }
    // Totals and bonus rows never hold an allowed category score.
    return false;
}

struct Totals {
    std::int64_t upper = 0;
    std::int64_t bonus = 0;
    std::int64_t grand = 0;
};

// Unscored -1 entries count as 0; the bonus is 35 once the upper part reaches 63, e.g.
// 3+6+9+12+15+18 = 63 gives bonus 35 and a grand total of 98 plus the lower entries.
Totals totalsOf(const Scores &scores)
{
    Totals t;
    for (int c = 0; c <= 5; ++c)
        t.upper += scores[c] >= 0 ? scores[c] : 0;
    t.bonus = t.upper >= 63 ? 35 : 0;
    t.grand = t.upper + t.bonus;
    for (int c = 8; c <= 14; ++c)
        t.grand += scores[c] >= 0 ? scores[c] : 0;
    return t;
}

// The die whose square holds the press point, or -1; both edges count.
int dieAt(QPoint at)
{
    // Die d's square spans x from 10+112d to 84+112d and y from 5 to 79, edges included: x=122
    // lands on die 1, x=100 falls in the gap between dice 0 and 1.
    if (at.y() < 5 || at.y() > 79)
        return -1;
    for (int die = 0; die < 5; ++die)
        if (at.x() >= 10 + 112 * die && at.x() <= 84 + 112 * die)
            return die;
    return -1;
}

// All sixteen entries, -1 and totals rows included, so the raw arrays can be read in a failure
// report.
QString sheetText(const Scores &scores)
{
    QStringList parts;
    for (std::int64_t v : scores)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

// Held dice are marked with a star, e.g. "dice [3* 5 5* 1 6] rolls 1 human timer off
// 'ComputerTurn'".
QString stateText(const State &s)
{
    QStringList dice;
    for (std::size_t i = 0; i < s.dice.size(); ++i)
        dice << QString::number(s.dice[i]) + (s.held[i] ? QStringLiteral("*") : QString());
    return QStringLiteral("dice [%1] rolls %2 %3%4 timer %5 '%6'")
        .arg(dice.join(QLatin1Char(' ')))
        .arg(s.rollsLeft)
        .arg(s.humanTurn ? QStringLiteral("human") : QStringLiteral("computer"))
        .arg(s.gameOver ? QStringLiteral(" game-over") : QString())
        .arg(s.timerArmed ? QStringLiteral("armed") : QStringLiteral("off"))
        .arg(s.step);
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyEventLeavesAGameTheRulesAllow();

private:
    Event pickEvent(const State &s);
    QPoint boardPoint();
    int humanRow(const State &s);
    bool purposefulMove(const State &s, Event &e);
    Dice predictDice(const State &s, const Event &e);
    void perform(const Event &e);
    QString checkEvent(const State &b, const State &a, const Event &e, const Dice &expectedDice);
    QString checkState(const State &a);
    QString checkHelp(const Event &e, qsizetype urlsBefore);

    // Created once per run; its generator is replaced by a seeded one before the first event.
    winMain *window = nullptr;
    // Draws which event comes next and its details; never touches the dice.
    std::unique_ptr<Random> choices;
    // Seeded like the window's own generator and advanced only by predictDice, so as long as the
    // window draws exactly once per rolled die the two stay in lockstep.
    std::unique_ptr<Random> diceTwin;
    // Its opened list records the addresses handed to the system, which checkHelp counts and
    // inspects.
    UrlCatcher urls;
    // A QPointer becomes null once the license window is deleted, which is how checkHelp tells
    // that OK really closed it.
    QPointer<winLicense> license;
    // The About window is only asked for its visibility after Help > About has been performed
    // once.
    bool aboutShown = false;
    // The last scores accepted by checkEvent; an entry may only ever move from -1 to the rules'
    // score, once.
    Scores humanShadow;
    Scores computerShadow;
    // Set while a game's dice have been rolled, so blank dice later in the same game are caught.
    bool rolledThisGame = false;
    // Drawn anew for each game, so about half the games are played with purpose.
    bool purposeful = false;
};

void SoakTest::initTestCase()
{
    // Installed before any event, and restored in cleanupTestCase.
    previousHandler = qInstallMessageHandler(quietToolkitNotes);
}

void SoakTest::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

// Half the presses anywhere on and around the board, half on or just beside a die's edge.
QPoint SoakTest::boardPoint()
{
    // Half the presses are uniform over the board plus a 20-pixel margin on every side, so presses
    // outside it also occur.
    const QSize size = window->cnvDice()->size();
    if (choices->InRange(0, 1) == 0)
        return QPoint(int(choices->InRange(-20, size.width() + 20)),
                      int(choices->InRange(-20, size.height() + 20)));
    // The other half aim at one die's edges: x at left-1, left, left+1, the middle left+37, and
    // left+73 to left+75 around the right edge at left+74; y at 4 to 6 and 78 to 80 around the
    // edges at 5 and 79, or the middle 42, probing dieAt's inclusive bounds from both sides.
    const int left = 10 + 112 * int(choices->InRange(0, 4));
    const int xs[] = {left - 1, left, left + 1, left + 37, left + 73, left + 74, left + 75};
    const int ys[] = {4, 5, 6, 42, 78, 79, 80};
    return QPoint(xs[choices->InRange(0, 6)], ys[choices->InRange(0, 6)]);
}

// Mostly a free category, so turns end; otherwise any row, totals and used ones included.
int SoakTest::humanRow(const State &s)
{
    // Collects the categories the human has not scored yet.
    QList<int> open;
    for (int c : kCategories)
        if (s.human[c] == -1)
            open << c;
    // Six times in ten an open category is chosen, so turns end; otherwise any of the sixteen
    // rows, including totals, the bonus row and used ones, which the window must refuse.
    if (!open.isEmpty() && choices->InRange(0, 9) < 6)
        return open[choices->InRange(0, open.size() - 1)];
    return int(choices->InRange(0, 15));
}

// Half the games the human plays with a purpose, so that sheets also reach the upper bonus
// and the high scores: keep the most frequent face whose upper category is still free, then
// enter the roll where it scores most. Before a turn's first roll there is nothing to choose,
// and it returns false.
bool SoakTest::purposefulMove(const State &s, Event &e)
{
    // Counts indexed by face; unrolled dice show 0 and land in counts[0], which the face choice
    // never reads.
    std::array<int, 7> counts{};
    for (std::int64_t v : s.dice)
        ++counts[std::size_t(v)];
    int face = 0;
    // Scans faces from 6 down: a face with a free upper category beats one without, and among
    // equals the higher count wins, ties keeping the higher face. With 2 2 5 5 5 and only Fives
    // used, 6 is taken first, 5 is passed over as used, and 2 wins with two dice.
    for (int f = 6; f >= 1; --f) {
        const bool open = s.human[f - 1] == -1;
        const bool bestOpen = face > 0 && s.human[face - 1] == -1;
        if (face == 0 || (open && !bestOpen) ||
            (open == bestOpen && counts[std::size_t(f)] > counts[std::size_t(face)]))
            face = f;
    }

    // Between rolls each event fixes only the first die whose hold disagrees with showing the
    // chosen face, by hold box or by a press well inside its square; once every die agrees it
    // rolls. Each call continues where the last one stopped.
    if (s.rollsLeft == 1 || s.rollsLeft == 2) {
        for (std::size_t i = 0; i < 5; ++i) {
            if (s.held[i] == (s.dice[i] == face))
                continue;
            e.index = int(i);
            if (choices->InRange(0, 1) == 0) {
                e.kind = Kind::HoldBox;
            } else {
                e.kind = Kind::Board;
                e.at = QPoint(10 + 112 * int(i) + int(choices->InRange(0, 74)),
                              5 + int(choices->InRange(0, 74)));
            }
            return true;
        }
        e.kind = Kind::Roll;
        return true;
    }
    // With three rolls left the turn has not started, so the caller falls back to a random event.
    if (s.rollsLeft != 0)
        return false;

    // The chosen face's upper category is taken when three or more dice show it; otherwise the
    // open category scoring most by CalculateScore, ties going to the earlier one in kCategories.
    // bestPoints starts at -1, so an open category worth 0 still wins over none.
    int best = -1;
    std::int64_t bestPoints = -1;
    if (s.human[face - 1] == -1 && counts[std::size_t(face)] >= 3)
        best = face - 1;
    for (int c : kCategories) {
        if (best >= 0 || s.human[c] != -1)
            continue;
        const std::int64_t points = CalculateScore(c, s.dice);
        if (points > bestPoints) {
            best = c;
            bestPoints = points;
        }
    }
    for (int c : kCategories)
        if (best < 0 && s.human[c] == -1)
            best = c;
    // The entry is made half the time by a click on the row and half the time by a code selection.
    e.kind = choices->InRange(0, 1) == 0 ? Kind::HumanRow : Kind::SelectHuman;
    e.index = best;
    return true;
}

Event SoakTest::pickEvent(const State &s)
{
    Event e;
    // In purposeful games, 17 draws in 20 during a live human turn try the purposeful move first.
    if (purposeful && s.humanTurn && !s.gameOver && choices->InRange(0, 19) < 17 &&
        purposefulMove(s, e))
        return e;

    // Dialog buttons get weight only while their window shows, so they are never clicked on a
    // hidden or deleted window.
    const bool licenseOpen = license && license->isVisible();
    const bool aboutVisible = aboutShown && shared::winAbout()->isVisible();
    const int help = 3;
    // Appends the kinds common to every state after the state's own; a kind listed in both simply
    // adds its weights.
    const auto common = [&](std::initializer_list<Weighted> main) {
        QList<Weighted> all(main);
        all << Weighted{Kind::Board, 60} << Weighted{Kind::BoardDouble, 8}
            << Weighted{Kind::HoldBox, 60} << Weighted{Kind::HumanRow, 40}
            << Weighted{Kind::HumanPoint, 8} << Weighted{Kind::ComputerRow, 20}
            << Weighted{Kind::SelectComputer, 8} << Weighted{Kind::Repaint, 6}
            << Weighted{Kind::About, help} << Weighted{Kind::License, help}
            << Weighted{Kind::Rules, help} << Weighted{Kind::UserGuide, help}
            << Weighted{Kind::AboutOk, aboutVisible ? 2 * help : 0}
            << Weighted{Kind::AboutLicense, aboutVisible ? help : 0}
            << Weighted{Kind::LicenseOk, licenseOpen ? 3 * help : 0};
        int total = 0;
        for (const Weighted &w : all)
            total += w.weight;
        // Walks the list taking weights off the draw: with Roll 300 and TimerStep 20 first, a draw
        // of 310 passes Roll, leaves 10, and picks TimerStep.
        std::int64_t roll = choices->InRange(0, total - 1);
        for (const Weighted &w : all) {
            if (roll < w.weight)
                return w.kind;
            roll -= w.weight;
        }
        // Only reached if the walk ran past every weight.
        return Kind::Repaint;
    };

    Kind kind;
    // The state sets the main weights: after the game New Game presses dominate, in the computer's
    // turn timer steps, while choosing entries into the human list, and otherwise rolls, holds and
    // board presses; disallowed kinds keep small weights so ignoring them is tested.
    if (s.gameOver)
        kind = common({{Kind::Roll, 300}, {Kind::TimerStep, 20}});
    else if (!s.humanTurn)
        kind = common({{Kind::TimerStep, 500}, {Kind::Roll, 30}});
    else if (s.rollsLeft == 0)
        kind = common({{Kind::HumanRow, 250},
                       {Kind::SelectHuman, 150},
                       {Kind::Roll, 30},
                       {Kind::TimerStep, 6}});
    else
        kind = common(
            {{Kind::Roll, 300}, {Kind::HoldBox, 100}, {Kind::Board, 100}, {Kind::TimerStep, 6}});

    e.kind = kind;
    switch (kind) {
    case Kind::Board:
    case Kind::BoardDouble:
        e.at = boardPoint();
        // A null point would make the test library press the centre instead.
        if (e.at.isNull())
            e.at = window->cnvDice()->rect().center();
        break;
    case Kind::HoldBox:
        e.index = int(choices->InRange(0, 4));
        break;
    case Kind::HumanRow:
    case Kind::SelectHuman:
        e.index = humanRow(s);
        break;
    case Kind::HumanPoint: {
        const QSize size = window->lstHumanScore()->viewport()->size();
        e.at = QPoint(int(choices->InRange(-5, size.width() + 5)),
                      int(choices->InRange(-5, size.height() + 5)));
        // Same reason as for the board: (0, 0) would be read as "no point", so it becomes (1, 1).
        if (e.at.isNull())
            e.at = QPoint(1, 1);
        break;
    }
    case Kind::ComputerRow:
    case Kind::SelectComputer:
        // -1 lets SelectComputer clear the selection; ComputerRow needs a real item to click, so
        // it is raised to 0 below.
        e.index = int(choices->InRange(-1, 15));
        break;
    default:
        break;
    }
    // Code selects a row of the human's list only while the player may choose, as the
    // keyboard would; the program's own code only ever clears that selection.
    if (kind == Kind::SelectHuman && !s.humanListEnabled)
        e.kind = Kind::Repaint;
    if (kind == Kind::ComputerRow && e.index < 0)
        e.index = 0;
    return e;
}

// The dice after the event, drawn from a twin of the window's generator: a roll takes one draw
// per die that is not held, left to right, and nothing else draws.
Dice SoakTest::predictDice(const State &s, const Event &e)
{
    // Starts from the dice and holds before the event; kinds that do not roll return them
    // unchanged.
    Dice dice = s.dice;
    Holds held = s.held;
    bool rolls = false;
    if (e.kind == Kind::Roll) {
        // New Game blanks the dice to all zeros without drawing.
        if (s.gameOver && s.rollEnabled)
            return Dice{};
        // A disabled roll button draws nothing.
        rolls = s.rollEnabled;
    } else if (e.kind == Kind::TimerStep) {
        // The ComputerTurn step clears the holds and rolls all five dice; ComputerRollAgain rolls
        // the unheld dice only while a roll is left; no other step draws.
        if (s.step == QLatin1String("ComputerTurn")) {
            held = Holds{};
            rolls = true;
        } else if (s.step == QLatin1String("ComputerRollAgain")) {
            rolls = s.rollsLeft >= 1;
        }
    }
    if (rolls)
        for (std::size_t i = 0; i < dice.size(); ++i)
            if (!held[i])
                dice[i] = diceTwin->InRange(1, 6);
    return dice;
}

void SoakTest::perform(const Event &e)
{
    OwnerDrawnList *human = window->lstHumanScore();
    OwnerDrawnList *computer = window->lstComputerScore();
    switch (e.kind) {
    case Kind::Roll:
        QTest::mouseClick(window->btnRoll(), Qt::LeftButton);
        break;
    case Kind::Board:
        // Board presses are sent as an explicit press and release at the chosen point.
        QTest::mousePress(window->cnvDice(), Qt::LeftButton, {}, e.at);
        QTest::mouseRelease(window->cnvDice(), Qt::LeftButton, {}, e.at);
        break;
    case Kind::BoardDouble:
        QTest::mousePress(window->cnvDice(), Qt::LeftButton, {}, e.at);
        QTest::mouseRelease(window->cnvDice(), Qt::LeftButton, {}, e.at);
        // A double click is delivered as press, release, double-click and release; checkEvent
        // counts it as two presses on the same point.
        QTest::mouseDClick(window->cnvDice(), Qt::LeftButton, {}, e.at);
        QTest::mouseRelease(window->cnvDice(), Qt::LeftButton, {}, e.at);
        break;
    case Kind::HoldBox:
        QTest::mouseClick(holdBoxes(window)[std::size_t(e.index)], Qt::LeftButton);
        break;
    case Kind::HumanRow:
    case Kind::ComputerRow: {
        OwnerDrawnList *list = e.kind == Kind::HumanRow ? human : computer;
        // Every row from 0 to 15 exists, as checkState makes sure; scrolling first keeps the
        // item's rectangle inside the viewport before it is clicked.
        QTreeWidgetItem *item = list->topLevelItem(e.index);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        break;
    }
    case Kind::HumanPoint:
        QTest::mouseClick(human->viewport(), Qt::LeftButton, {}, e.at);
        break;
    case Kind::SelectHuman:
        human->SetSelectedRowIndex(e.index);
        break;
    case Kind::SelectComputer:
        computer->SetSelectedRowIndex(e.index);
        break;
    case Kind::TimerStep:
        // Calls the timer's handler directly whatever the timer's state, which is how computer
        // steps arrive early, late or outside its turn.
        window->tmrComputer_Action(window->tmrComputer());
        break;
    case Kind::About:
        window->HelpAbout()->trigger();
        // From now on pickEvent may ask whether the About window shows.
        aboutShown = true;
        break;
    case Kind::License:
        window->HelpLicenseAgreement()->trigger();
        // Refreshed each time, since closing the license window deletes the previous one.
        license = shared::winLicense();
        break;
    case Kind::Rules:
        window->HelpRules()->trigger();
        break;
    case Kind::UserGuide:
        window->HelpUserGuide()->trigger();
        break;
    case Kind::AboutOk:
        QTest::mouseClick(shared::winAbout()->Button1(), Qt::LeftButton);
        break;
    case Kind::AboutLicense:
        QTest::mouseClick(shared::winAbout()->btnLicense(), Qt::LeftButton);
        license = shared::winLicense();
        break;
    case Kind::LicenseOk:
        QTest::mouseClick(license->btnOK(), Qt::LeftButton);
        // Delivers pending deferred deletes now, so the QPointer is already null when checkHelp
        // looks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    case Kind::Repaint:
        // grab() renders the whole window, running every paint handler once.
        window->grab();
        break;
    }
}

// Rules and User Guide must hand over exactly one local file ending in their page; the dialog
// commands must leave their window in the expected visibility; every other event must open no
// address.
QString SoakTest::checkHelp(const Event &e, qsizetype urlsBefore)
{
    switch (e.kind) {
    case Kind::Rules:
    case Kind::UserGuide: {
        if (urls.opened.size() != urlsBefore + 1)
            return QStringLiteral("the help command handed %1 addresses to the system")
                .arg(urls.opened.size() - urlsBefore);
        const QUrl url = urls.opened.last();
        const QString file = e.kind == Kind::Rules ? QStringLiteral("/Docs/rules.html")
                                                   : QStringLiteral("/Docs/guide.html");
        if (!url.isLocalFile() || !url.toLocalFile().endsWith(file))
            return QStringLiteral("the help command opened %1").arg(url.toString());
        return QString();
    }
    case Kind::About:
        if (!shared::winAbout()->isVisible())
            return QStringLiteral("Help > About left the About window hidden");
        break;
    case Kind::License:
    case Kind::AboutLicense:
        if (!license || !license->isVisible())
            return QStringLiteral("no license window is showing");
        break;
    case Kind::AboutOk:
        if (shared::winAbout()->isVisible())
            return QStringLiteral("OK left the About window showing");
        break;
    case Kind::LicenseOk:
        if (license)
            return QStringLiteral("OK left the license window alive");
        break;
    default:
        break;
    }
    // Reached by every kind except Rules and User Guide, which return above.
    if (urls.opened.size() != urlsBefore)
        return QStringLiteral("an address was opened by %1").arg(e.describe());
    return QString();
}

// What one event may change, judged from the state before it.
QString SoakTest::checkEvent(const State &b, const State &a, const Event &e,
                             const Dice &expectedDice)
{
    // Checked first, since a wrong die also makes every score check below misleading; differing
    // dice mean the window drew from its generator other than as predicted.
    if (a.dice != expectedDice) {
        QStringList want;
        for (std::int64_t v : expectedDice)
            want << QString::number(v);
        return QStringLiteral("dice differ from the expected [%1]").arg(want.join(' '));
    }

    // A new game comes only from the roll button once the game is over, and it is clean.
    const bool newGame = e.kind == Kind::Roll && b.gameOver && b.rollEnabled;
    if (b.gameOver && !a.gameOver && !newGame)
        return QStringLiteral("the game-over state ended without New Game");
    if (newGame) {
        // A new game starts the human's first turn with three rolls, no holds, blank sheets and
        // the starting status text.
        if (a.gameOver || !a.humanTurn || a.rollsLeft != 3 || a.held != Holds{})
            return QStringLiteral("New Game did not start the human's first turn");
        if (a.human != Scores(16, -1) || a.computer != Scores(16, -1))
            return QStringLiteral("New Game left scores on the sheets");
        if (window->lblStatus()->text() != QLatin1String("Your turn. Click Roll Dice."))
            return QStringLiteral("New Game shows the status '%1'")
                .arg(window->lblStatus()->text());
        // The shadows restart from the blank sheets, and the dice count as not yet rolled.
        humanShadow = a.human;
        computerShadow = a.computer;
        rolledThisGame = false;
        return QString();
    }

    // Entries once scored never change; a new one is the rules' score of the dice it was
    // entered from, one at most per sheet and event, and only by its own player's move.
    const bool humanMove =
        (e.kind == Kind::HumanRow || e.kind == Kind::HumanPoint || e.kind == Kind::SelectHuman) &&
        b.humanListEnabled;
    // A timer step only counts as the computer's move during its live turn.
    const bool computerMove = e.kind == Kind::TimerStep && !b.humanTurn && !b.gameOver;
    // shadow is a reference, so updates made through a copy of a Sheet still land in the member
    // shadows.
    struct Sheet {
        const char *who;
        Scores &shadow;
        const Scores &now;
        bool mayScore;
    };
    // Each element is copied into sheet, but its shadow still refers to humanShadow or
    // computerShadow.
    for (Sheet sheet : {Sheet{"human", humanShadow, a.human, humanMove},
                        Sheet{"computer", computerShadow, a.computer, computerMove}}) {
        int added = 0;
        for (int c : kCategories) {
            if (sheet.shadow[c] == sheet.now[c])
                continue;
            if (sheet.shadow[c] != -1)
                return QStringLiteral("%1 %2 changed from %3 to %4")
                    .arg(sheet.who, kRowLabels[c])
                    .arg(sheet.shadow[c])
                    .arg(sheet.now[c]);
            // The entry must equal the rules' score of the dice after the event, which a scoring
            // event does not reroll.
            const std::int64_t rules = CalculateScore(c, a.dice);
            if (sheet.now[c] != rules)
                return QStringLiteral("%1 %2 scored %3, the dice give %4")
                    .arg(sheet.who, kRowLabels[c])
                    .arg(sheet.now[c])
                    .arg(rules);
            sheet.shadow[c] = sheet.now[c];
            ++added;
        }
        if (added > 1)
            return QStringLiteral("%1 categories scored for the %2 in one event")
                .arg(added)
                .arg(sheet.who);
        if (added == 1 && !sheet.mayScore)
            return QStringLiteral("the %1 scored without a move of its own").arg(sheet.who);
    }

    // Each timer action of the computer's turn runs one step and arms its successor: three
    // rolls, two hold decisions, one entry, then the turn ends.
    if (computerMove) {
        // Follows the computer's steps: ComputerTurn rolls and leaves 2 rolls; RollAgain takes
        // one, going back to DecideAndRoll while rolls remain, so 2 becomes 1, and to
        // ChooseAndScore when 1 becomes 0; EndComputerTurn arms nothing and restores 3 rolls.
        const QString &step = b.step;
        QString next;
        std::int64_t rollsLeft = b.rollsLeft;
        if (step == QLatin1String("ComputerTurn")) {
            next = QStringLiteral("ComputerDecideAndRoll");
            rollsLeft = 2;
        } else if (step == QLatin1String("ComputerDecideAndRoll")) {
            next = QStringLiteral("ComputerRollAgain");
        } else if (step == QLatin1String("ComputerRollAgain")) {
            rollsLeft = b.rollsLeft - 1;
            next = rollsLeft >= 1 ? QStringLiteral("ComputerDecideAndRoll")
                                  : QStringLiteral("ComputerChooseAndScore");
        } else if (step == QLatin1String("ComputerChooseAndScore")) {
            next = QStringLiteral("EndComputerTurn");
            // The scoring step must add exactly one computer entry.
            if (scoredCount(a.computer) != scoredCount(b.computer) + 1)
                return QStringLiteral("the computer's scoring step entered no category");
        } else if (step == QLatin1String("EndComputerTurn")) {
            rollsLeft = 3;
            // The turn's end must hand play to the human or finish the game.
            if (!a.gameOver && !a.humanTurn)
                return QStringLiteral("the computer's turn did not end");
        }
        // A step that names a successor must leave the timer armed for exactly it.
        if (!next.isEmpty() && (a.step != next || !a.timerArmed))
            return QStringLiteral("after %1 the timer is %2 for '%3', expected '%4'")
                .arg(step, a.timerArmed ? QStringLiteral("armed") : QStringLiteral("off"), a.step,
                     next);
        // Skipped once the game is over, when the rolls count no longer matters.
        if (!a.gameOver && a.rollsLeft != rollsLeft)
            return QStringLiteral("after %1 %2 rolls are left, expected %3")
                .arg(step)
                .arg(a.rollsLeft)
                .arg(rollsLeft);
        // No step other than ChooseAndScore may add an entry.
        if (step != QLatin1String("ComputerChooseAndScore") &&
            scoredCount(a.computer) != scoredCount(b.computer))
            return QStringLiteral("the computer scored in %1").arg(step);
    }

    // The human's entry hands the turn to the computer, whose first step comes from the timer.
    if (humanMove && !a.gameOver && scoredCount(a.human) != scoredCount(b.human) &&
        (a.humanTurn || !a.timerArmed || a.step != QLatin1String("ComputerTurn")))
        return QStringLiteral("the human's entry did not start the computer's turn");

    // Holds follow exactly the clicks that may change them.
    Holds held = b.held;
    // Becomes false for kinds that may legitimately clear or reset holds, whose holds are then not
    // compared.
    bool holdsKnown = true;
    switch (e.kind) {
    case Kind::HoldBox:
        if (b.boxEnabled[std::size_t(e.index)])
            held[std::size_t(e.index)] = !held[std::size_t(e.index)];
        break;
    case Kind::Board: {
        const int die = dieAt(e.at);
        // A press on a die toggles its hold only in the human's turn while holds are allowed; the
        // first box's enabled flag is read because checkState requires all five to agree.
        if (die >= 0 && b.humanTurn && b.boxEnabled[0])
            held[std::size_t(die)] = !held[std::size_t(die)];
        break;
    }
    // Two presses on one point toggle the same die twice, leaving the holds unchanged.
    case Kind::BoardDouble: // two presses on the same point
    case Kind::ComputerRow:
    case Kind::SelectComputer:
    case Kind::About:
    case Kind::License:
    case Kind::Rules:
    case Kind::UserGuide:
    case Kind::AboutOk:
    case Kind::AboutLicense:
    case Kind::LicenseOk:
    case Kind::Repaint:
        break;
    case Kind::Roll:
        // An enabled roll takes exactly one roll; New Game returned earlier, so this is a roll
        // within a turn.
        if (b.rollEnabled && a.rollsLeft != b.rollsLeft - 1)
            return QStringLiteral("a roll took rolls left from %1 to %2")
                .arg(b.rollsLeft)
                .arg(a.rollsLeft);
        break;
    // HumanRow, HumanPoint, SelectHuman and TimerStep can end a turn or start a roll, which may
    // reset holds.
    default:
        holdsKnown = false;
        break;
    }
    if (holdsKnown && a.held != held)
        return QStringLiteral("hold flags changed unexpectedly");

    // Presses and clicks that the window must ignore leave the game exactly as it was.
    bool inert = false;
    switch (e.kind) {
    case Kind::Roll:
        // Each kind is ignorable only when its control was off before the event; the dice board
        // obeys the same rule as the hold boxes.
        inert = !b.rollEnabled;
        break;
    case Kind::HoldBox:
        inert = !b.boxEnabled[std::size_t(e.index)];
        break;
    case Kind::Board:
    case Kind::BoardDouble:
        inert = dieAt(e.at) < 0 || !b.humanTurn || !b.boxEnabled[0];
        break;
    case Kind::HumanRow:
    case Kind::HumanPoint:
    case Kind::SelectHuman:
        inert = !b.humanListEnabled;
        break;
    // A timer step is never expected to be inert, even outside the computer's turn.
    case Kind::TimerStep:
        break;
    // Computer-list clicks and selections, Help commands, dialog buttons and repaints must never
    // touch the game.
    default:
        inert = true;
        break;
    }
    if (inert && !a.sameGame(b))
        return QStringLiteral("the game changed on an event it must ignore");
    return QString();
}

// What must hold after any event, whatever came before.
QString SoakTest::checkState(const State &a)
{
    // Both arrays hold all sixteen rows, totals and bonus included.
    if (a.human.size() != 16 || a.computer.size() != 16)
        return QStringLiteral("a score array lost its sixteen entries");
    OwnerDrawnList *lists[2] = {window->lstHumanScore(), window->lstComputerScore()};
    const Scores *arrays[2] = {&a.human, &a.computer};
    const char *who[2] = {"human", "computer"};

    // Dice are either all rolled (1 to 6) or all blank (0); blank only before a game's first roll,
    // and never with any entry on either sheet.
    int zeros = 0;
    for (std::int64_t v : a.dice) {
        if (v < 0 || v > 6)
            return QStringLiteral("a die shows %1").arg(v);
        zeros += v == 0 ? 1 : 0;
    }
    if (zeros != 0 && zeros != 5)
        return QStringLiteral("%1 of the dice are unrolled").arg(zeros);
    if (zeros == 5 && rolledThisGame)
        return QStringLiteral("the dice went blank in the middle of a game");
    if (zeros == 5 && (scoredCount(a.human) != 0 || scoredCount(a.computer) != 0))
        return QStringLiteral("a category was scored with blank dice");
    // Remembered for the next call: once dice are rolled in a game they may not go blank until New
    // Game.
    rolledThisGame = zeros == 0;

    for (int s = 0; s < 2; ++s) {
        const Scores &scores = *arrays[s];
        OwnerDrawnList *list = lists[s];
        if (list->RowCount() != 16)
            return QStringLiteral("the %1 list has %2 rows").arg(who[s]).arg(list->RowCount());
        for (int c : kCategories) {
            if (scores[c] != -1 && !allowedScore(c, scores[c]))
                return QStringLiteral("%1 %2 holds %3").arg(who[s], kRowLabels[c]).arg(scores[c]);
            // An unscored category shows an empty cell; a scored one shows its number.
            const QString cell = scores[c] == -1 ? QString() : QString::number(scores[c]);
            if (list->CellTextAt(c, 1) != cell)
                return QStringLiteral("the %1 list shows '%2' for %3, the sheet holds %4")
                    .arg(who[s], list->CellTextAt(c, 1), kRowLabels[c])
                    .arg(scores[c]);
        }
        for (int row = 0; row < 16; ++row)
            if (list->CellTextAt(row, 0) != QLatin1String(kRowLabels[row]))
                return QStringLiteral("the %1 list's row %2 reads '%3'")
                    .arg(who[s])
                    .arg(row)
                    .arg(list->CellTextAt(row, 0));
        // The total rows are only shown, never stored, and stay -1 in the arrays.
        if (scores[kUpperTotalRow] != -1 || scores[kGrandTotalRow] != -1)
            return QStringLiteral("the %1 array stores a total").arg(who[s]);

        const Totals t = totalsOf(scores);
        const bool started = scoredCount(scores) > 0;
        // The bonus row is stored: -1 before the sheet's first entry, then 0 or 35.
        const std::int64_t bonus = started ? t.bonus : -1;
        if (scores[kBonusRow] != bonus)
            return QStringLiteral("the %1 bonus entry is %2, expected %3")
                .arg(who[s])
                .arg(scores[kBonusRow])
                .arg(bonus);
        // The three total cells stay blank until the sheet's first entry, then show the sums from
        // totalsOf.
        const QString cells[3] = {started ? QString::number(t.upper) : QString(),
                                  started ? QString::number(t.bonus) : QString(),
                                  started ? QString::number(t.grand) : QString()};
        const int rows[3] = {kUpperTotalRow, kBonusRow, kGrandTotalRow};
        for (int i = 0; i < 3; ++i)
            if (list->CellTextAt(rows[i], 1) != cells[i])
                return QStringLiteral("the %1 %2 cell shows '%3', expected '%4'")
                    .arg(who[s], kRowLabels[rows[i]], list->CellTextAt(rows[i], 1), cells[i]);
    }

    // Turns alternate, the human first: within a round the human is never behind.
    const int h = scoredCount(a.human);
    const int c = scoredCount(a.computer);
    // Counts follow the alternation: at game over both have 13; in the human's turn both are equal
    // and below 13; in the computer's turn the human leads by one, or the two are equal after the
    // computer's entry and before EndComputerTurn.
    if (a.gameOver) {
        if (h != 13 || c != 13)
            return QStringLiteral("game over with %1 and %2 categories scored").arg(h).arg(c);
        if (a.humanTurn)
            return QStringLiteral("game over during the human's turn");
    } else if (a.humanTurn) {
        if (h != c || h == 13)
            return QStringLiteral("human's turn after %1 human and %2 computer entries")
                .arg(h)
                .arg(c);
    } else if (h - c != 0 && h - c != 1) {
        return QStringLiteral("computer's turn after %1 human and %2 computer entries")
            .arg(h)
            .arg(c);
    } else if (h == 0) {
        return QStringLiteral("computer's turn before the human scored");
    }
    // Rolls left stay between 0 and 3, and the label shows the same number.
    if (a.rollsLeft < 0 || a.rollsLeft > 3)
        return QStringLiteral("%1 rolls left").arg(a.rollsLeft);
    if (window->lblRollsLeftValue()->text() != QString::number(a.rollsLeft))
        return QStringLiteral("rolls left shows '%1'").arg(window->lblRollsLeftValue()->text());

    // The computer's timer runs exactly while its turn is on, and always names a step.
    const bool computerTurn = !a.humanTurn && !a.gameOver;
    // The timer must be armed exactly during the computer's live turn.
    if (a.timerArmed != computerTurn)
        return a.timerArmed ? QStringLiteral("the timer is armed outside the computer's turn")
                            : QStringLiteral("the computer's turn stalled with the timer off");
    if (a.timerArmed) {
        bool known = false;
        for (const char *step : kSteps)
            known = known || a.step == QLatin1String(step);
        if (!known)
            return QStringLiteral("the timer is armed for '%1'").arg(a.step);
    }

    // Controls as the turn allows them.
    const bool betweenRolls = a.humanTurn && !a.gameOver && (a.rollsLeft == 1 || a.rollsLeft == 2);
    // Hold boxes are enabled only between the human's rolls; in the human's turn their ticks
    // mirror the holds, and outside it none is ticked.
    for (std::size_t i = 0; i < 5; ++i) {
        if (a.boxEnabled[i] != betweenRolls)
            return QStringLiteral("hold box %1 is %2")
                .arg(i + 1)
                .arg(a.boxEnabled[i] ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        if (a.humanTurn && a.boxChecked[i] != a.held[i])
            return QStringLiteral("hold box %1 disagrees with its die").arg(i + 1);
        if (!a.humanTurn && a.boxChecked[i])
            return QStringLiteral("hold box %1 is ticked outside the human's turn").arg(i + 1);
    }
    // The human's list is enabled only while choosing, with no rolls left; the computer's list
    // never is.
    const bool choosing = a.humanTurn && !a.gameOver && a.rollsLeft == 0;
    if (a.humanListEnabled != choosing)
        return QStringLiteral("the human's list is %1")
            .arg(choosing ? QStringLiteral("disabled while choosing")
                          : QStringLiteral("enabled outside choosing"));
    if (window->lstComputerScore()->isEnabled())
        return QStringLiteral("the computer's list is enabled");
    // The roll button reads New Game and is enabled once the game is over, Score Roll and disabled
    // while choosing, Roll Again after one or two rolls, Roll Dice before the first, and is
    // disabled in the computer's turn.
    QString caption = QStringLiteral("Roll Dice");
    bool rollEnabled = a.humanTurn;
    if (a.gameOver) {
        caption = QStringLiteral("New Game");
        rollEnabled = true;
    } else if (a.humanTurn && a.rollsLeft == 0) {
        caption = QStringLiteral("Score Roll");
        rollEnabled = false;
    } else if (a.humanTurn && a.rollsLeft < 3) {
        caption = QStringLiteral("Roll Again");
    }
    if (window->btnRoll()->text() != caption || a.rollEnabled != rollEnabled)
        return QStringLiteral("the roll button reads '%1' and is %2")
            .arg(window->btnRoll()->text(),
                 a.rollEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));

    // The result line agrees with the two grand totals; before the end it is black.
    const QColor color = TextColor(window->lblStatus());
    // During play the status text must be black; its wording is not checked then.
    if (!a.gameOver) {
        if (color != QColor(0, 0, 0))
            return QStringLiteral("the status line is coloured during play");
        return QString();
    }
    const std::int64_t human = totalsOf(a.human).grand;
    const std::int64_t computer = totalsOf(a.computer).grand;
    // A tie is the default; a human win is green, a computer win red, a tie a darker yellow.
    QString text = QStringLiteral("Game Over! It's a tie at %1!").arg(human);
    QColor wanted(155, 155, 0);
    if (human > computer) {
        text = QStringLiteral("Game Over! You win %1 to %2!").arg(human).arg(computer);
        wanted = QColor(0, 155, 0);
    } else if (computer > human) {
        text = QStringLiteral("Game Over! Computer wins %1 to %2.").arg(computer).arg(human);
        wanted = QColor(155, 0, 0);
    }
    if (window->lblStatus()->text() != text || color != wanted)
        return QStringLiteral("the result reads '%1' in %2, expected '%3' in %4")
            .arg(window->lblStatus()->text(), color.name(), text, wanted.name());
    return QString();
}

// Long enough for hundreds of whole games; any broken invariant stops the run with the seed,
// the event and the events that led to it.
void SoakTest::everyEventLeavesAGameTheRulesAllow()
{
    // A new random seed per run unless PENTORO_SOAK_SEED gives one; base 0 accepts decimal, 0x hex
    // or a leading-0 octal.
    std::uint64_t seed = QRandomGenerator::system()->generate64();
    const QByteArray given = qgetenv("PENTORO_SOAK_SEED");
    if (!given.isEmpty()) {
        bool ok = false;
        seed = given.trimmed().toULongLong(&ok, 0);
        QVERIFY2(ok, "PENTORO_SOAK_SEED is not a number");
    }
    qInfo("soak seed %llu (replay with PENTORO_SOAK_SEED=%llu)",
          static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));

    window = winMainProbe::freshWindow();
    // The window's generator and the twin get the same seed; the choices stream uses the seed
    // XORed with a fixed constant, so event choices and dice do not follow one sequence.
    window->mRand = std::make_unique<Random>(seed);
    diceTwin = std::make_unique<Random>(seed);
    choices = std::make_unique<Random>(seed ^ 0x9e3779b97f4a7c15ULL);

    State before = capture(window);
    humanShadow = before.human;
    computerShadow = before.computer;
    rolledThisGame = false;
    // The first game's purpose is drawn here, later games' when New Game starts them.
    purposeful = choices->InRange(0, 1) == 1;
    QString failure = checkState(before);
    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("fresh window: ") + failure));

    std::deque<QString> log;
    std::int64_t events = 0;
    int games = 0;
    int results[3] = {0, 0, 0}; // human wins, computer wins, ties
    int bonuses = 0;
    QElapsedTimer clock;
    clock.start();

    // Runs until both minimums are met, or stops at kMaxEvents, where the games check below then
    // fails.
    while ((events < kMinEvents || games < kMinGames) && events < kMaxEvents) {
        const Event e = pickEvent(before);
        const Dice expectedDice = predictDice(before, e);
        const qsizetype urlsBefore = urls.opened.size();
        perform(e);
        ++events;
        const State after = capture(window);

        // Help, event and state checks run in that order, and the first failure is the one
        // reported.
        failure = checkHelp(e, urlsBefore);
        if (failure.isEmpty())
            failure = checkEvent(before, after, e, expectedDice);
        if (failure.isEmpty())
            failure = checkState(after);

        log.push_back(
            QStringLiteral("#%1 %2 -> %3").arg(events).arg(e.describe(), stateText(after)));
        // Only the last kLogLength events are kept for the report.
        if (log.size() > kLogLength)
            log.pop_front();
        if (!failure.isEmpty()) {
            QStringList lines;
            lines << QStringLiteral("seed %1, event #%2 (%3): %4")
                         .arg(seed)
                         .arg(events)
                         .arg(e.describe(), failure);
            lines << QStringLiteral("before: ") + stateText(before);
            lines << QStringLiteral("human sheet: ") + sheetText(after.human);
            lines << QStringLiteral("computer sheet: ") + sheetText(after.computer);
            lines << QStringLiteral("status: ") + window->lblStatus()->text();
            lines << QStringLiteral("last events:");
            for (const QString &line : log)
                lines << QStringLiteral("  ") + line;
            QFAIL(qPrintable(lines.join(QLatin1Char('\n'))));
        }

        // A new game just began: draw again whether it is played with purpose.
        if (before.gameOver && !after.gameOver)
            purposeful = choices->InRange(0, 1) == 1;
        // A game just ended: count it, its winner by grand totals, and each sheet that earned the
        // 35 bonus.
        if (!before.gameOver && after.gameOver) {
            ++games;
            const std::int64_t h = totalsOf(after.human).grand;
            const std::int64_t c = totalsOf(after.computer).grand;
            ++results[h > c ? 0 : (c > h ? 1 : 2)];
            bonuses +=
                (after.human[kBonusRow] == 35 ? 1 : 0) + (after.computer[kBonusRow] == 35 ? 1 : 0);
        }
        // The state after this event is the state before the next.
        before = after;
    }

    qInfo("soak: %lld events, %d whole games (human %d, computer %d, ties %d), %d upper bonuses, "
          "in %lld ms",
          static_cast<long long>(events), games, results[0], results[1], results[2], bonuses,
          static_cast<long long>(clock.elapsed()));
    QVERIFY2(games >= kMinGames, "games stopped finishing");

    // Closes a license window left open, and the deferred-delete flush that follows removes it.
    if (license)
        QTest::mouseClick(license->btnOK(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

PENTORO_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
