#pragma once

#include <QString>

// The terms of use the license window shows: 22 lines joined by the platform's line ending,
// with no line ending after the last.
QString LicenseText();
