/*
 * Paints the five dice on the dice canvas. DrawDice only asks the canvas to repaint; cnvDice_Paint
 * then redraws the whole board from mDice and mHeldDice. Each die's square comes from DieSquare,
 * the same squares the click test uses. Its pips are placed by looking up, for its value, a
 * pattern of named column and row positions.
 */
#include "shell/winMain.h"

#include "board/DieSquare.h"
#include "toolkit/Canvas.h"
#include "toolkit/Graphics.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace {

constexpr qreal kPipSize = 12;
const QColor kHeldOutline(0, 192, 0);

// Pips by die value as (column, row) keys of the die's position table.
using Pip = std::pair<const char *, const char *>;
// Index 0 is empty so that the table can be indexed straight by face value. For example, value 5
// lists the four corners and the centre.
const std::vector<Pip> kPipPatterns[7] = {
    {},
    {{"centerX", "centerY"}},
    {{"left", "top"}, {"right", "bottom"}},
    {{"left", "top"}, {"centerX", "centerY"}, {"right", "bottom"}},
    {{"left", "top"}, {"right", "top"}, {"left", "bottom"}, {"right", "bottom"}},
    {{"left", "top"},
     {"right", "top"},
     {"centerX", "centerY"},
     {"left", "bottom"},
     {"right", "bottom"}},
    {{"left", "top"},
     {"right", "top"},
     {"left", "centerY"},
     {"right", "centerY"},
     {"left", "bottom"},
     {"right", "bottom"}},
};

// Half-point positions round half up to whole points, the same way for every pip.
qint64 wholePoints(qreal value)
{
    // Adding 0.5 and flooring rounds halves up, so left + 18.5 for die 0 (28.5) becomes 29, and
    // top 23.5 becomes 24.
    return qint64(std::floor(value + 0.5));
}

} // namespace

void winMain::DrawDice()
{
    cnvDice()->Refresh(false);
}

void winMain::cnvDice_Paint(Canvas *, Graphics &g)
{
    g.SetDrawingColor(Qt::white);
    g.FillRectangle(0, 0, g.Width(), g.Height());

    for (std::size_t i = 0; i < mDice.size(); ++i) {
        const qreal left = DieSquare::Left(i);
        const qreal top = DieSquare::kTop;
        const qreal side = DieSquare::kSide;
        g.SetDrawingColor(mHeldDice[i] ? kHeldOutline : QColor(Qt::black));
        g.DrawRectangle(left, top, side, side);
        g.SetDrawingColor(Qt::white);
        g.FillRectangle(left + 1, top + 1, side - 2, side - 2);
        g.SetDrawingColor(Qt::black);

        const QHash<QString, qreal> positions{
            {QStringLiteral("centerX"), left + 37}, {QStringLiteral("centerY"), 42},
            {QStringLiteral("left"), left + 18.5},  {QStringLiteral("right"), left + 55.5},
            {QStringLiteral("top"), 23.5},          {QStringLiteral("bottom"), 60.5}};
        const std::int64_t value = mDice[i];
        // A value outside 1 to 6 leaves the die's square empty. It also keeps the pattern lookup
        // inside the table's seven entries.
        if (value < 1 || value > 6)
            continue;
        for (const auto &[column, row] : kPipPatterns[value]) {
            const qint64 x = wholePoints(positions.value(QLatin1String(column)));
            const qint64 y = wholePoints(positions.value(QLatin1String(row)));
            // For die 0, left is 10, so a one's pip is centred at (47, 42) and its 12-point oval
            // starts at (41, 36).
            g.FillOval(x - kPipSize / 2, y - kPipSize / 2, kPipSize, kPipSize);
        }
    }
}
