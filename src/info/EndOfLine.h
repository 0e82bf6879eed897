#pragma once

#include <QString>

// The platform's line ending, which separates the lines of the license text and the credits.
inline QString EndOfLine()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}
