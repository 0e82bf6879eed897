/*
 * Owner-draw hooks for the two score lists. They give a grey, bold heading, a yellow fill behind
 * the upper-total row and a green one behind the grand-total row, and bold black text on those two
 * rows. Each hook of the computer's list forwards to the human's, so both sheets are painted by
 * the same code.
 */
#include "shell/winMain.h"

#include "toolkit/Graphics.h"

namespace {

const QColor kHeadingFill(210, 210, 210);
const QColor kUpperTotalFill(255, 255, 128);
const QColor kGrandTotalFill(128, 255, 128);

// The fills are light in a dark appearance too, so the text on them stays black.
bool paintHeading(Graphics &g)
{
    g.SetBold(true);
    g.SetTextColor(Qt::black);
    g.SetDrawingColor(kHeadingFill);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return false;
}

bool fillRow(Graphics &g, const QColor &color)
{
    g.SetDrawingColor(color);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return true;
}

} // namespace

bool winMain::lstHumanScore_PaintHeaderContent(OwnerDrawnList *, Graphics &g, qint64)
{
    return paintHeading(g);
}

bool winMain::lstHumanScore_PaintCellBackground(OwnerDrawnList *, Graphics &g, qint64 row, qint64)
{
    // Only the two total rows get a fill here. Every other row returns false and is not painted by
    // this hook.
    if (row == kRowUpperTotal)
        return fillRow(g, kUpperTotalFill);
    if (row == kRowGrandTotal)
        return fillRow(g, kGrandTotalFill);
    return false;
}

bool winMain::lstHumanScore_PaintCellText(OwnerDrawnList *, Graphics &g, qint64 row, qint64, qint64,
                                          qint64)
{
    // Only the font weight and colour are set here; this hook never draws the text itself and
    // returns false for every row.
    if (row == kRowUpperTotal || row == kRowGrandTotal) {
        g.SetBold(true);
        g.SetTextColor(Qt::black);
    }
    return false;
}

// The computer's sheet looks exactly like the human's.
bool winMain::lstComputerScore_PaintHeaderContent(OwnerDrawnList *list, Graphics &g, qint64 column)
{
    return lstHumanScore_PaintHeaderContent(list, g, column);
}

bool winMain::lstComputerScore_PaintCellBackground(OwnerDrawnList *list, Graphics &g, qint64 row,
                                                   qint64 column)
{
    return lstHumanScore_PaintCellBackground(list, g, row, column);
}

bool winMain::lstComputerScore_PaintCellText(OwnerDrawnList *list, Graphics &g, qint64 row,
                                             qint64 column, qint64 x, qint64 y)
{
    return lstHumanScore_PaintCellText(list, g, row, column, x, y);
}
