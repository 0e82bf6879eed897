#include "shell/winMain.h"

#include "board/DieSquare.h"

#include <QCheckBox>

bool winMain::cnvDice_MouseDown(Canvas *, qint64 x, qint64 y)
{
    // The hold boxes are enabled together, and only between the human's rolls.
    if (!mIsHumanTurn || !chkHold1()->isEnabled())
        return true;
    const std::int64_t die = DieSquare::At(x, y);
    if (die < 0)
        return true;

    mHeldDice[die] = !mHeldDice[die];
    // The box's own handler runs for this change and copies back the same flag.
    holdBoxes()[die]->setChecked(mHeldDice[die]);
    DrawDice();
    return true;
}
