#pragma once

// Reads the dice off a picture of the dice board as a player would: each face from the pips at
// their nine places, each hold from the outline's colour. Die i's 74-point square stands at
// (10 + 112 i, 5); pips sit a quarter, a half and three quarters of the way across it.

#include "support/OnScreen.h"

#include <QPoint>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>

inline int DieLeft(int die)
{
    return 10 + 112 * die;
}

// Columns left, middle, right; rows top, middle, bottom. Half-point places are taken at their
// lower whole point, so the pip's centre lies there or one point further.
inline QPoint PipPlace(int die, int column, int row)
{
    const int xs[] = {18, 37, 55};
    const int ys[] = {23, 42, 60};
    return {DieLeft(die) + xs[column], ys[row]};
}

inline bool IsDark(const QColor &c)
{
    return c.red() <= 60 && c.green() <= 60 && c.blue() <= 60;
}

// Face by face, "3H 5- 0- 6H 1-": the value (0 blank, ? no face) and the outline, H green for
// a held die, - black, ? anything else.
inline QString ReadDice(const QImage &board)
{
    // Pips by value, top row first, left column first.
    const QString masks[] = {"...|...|...", "...|.o.|...", "o..|...|..o", "o..|.o.|..o",
                             "o.o|...|o.o", "o.o|.o.|o.o", "o.o|o.o|o.o"};
    QStringList faces;
    for (int die = 0; die < 5; ++die) {
        QString mask;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QPoint p = PipPlace(die, column, row);
                mask += IsDark(At(board, p.x(), p.y())) ? u'o' : u'.';
            }
            mask += u'|';
        }
        mask.chop(1);
        const auto value = std::find(std::begin(masks), std::end(masks), mask) - std::begin(masks);
        const QColor outline = At(board, DieLeft(die), 42);
        const QChar hold = outline == QColor(0, 192, 0) ? u'H'
                           : outline == QColor(0, 0, 0) ? u'-'
                                                        : u'?';
        faces << (value < 7 ? QString::number(value) : QStringLiteral("?")) + hold;
    }
    return faces.join(u' ');
}

// What ReadDice must find for these dice and holds; a value outside 1 to 6 shows blank.
inline QString DescribeDice(const std::array<std::int64_t, 5> &dice,
                            const std::array<bool, 5> &held)
{
    QStringList faces;
    for (std::size_t i = 0; i < dice.size(); ++i)
        faces << QString::number(dice[i] >= 1 && dice[i] <= 6 ? dice[i] : 0) +
                     (held[i] ? u'H' : u'-');
    return faces.join(u' ');
}
