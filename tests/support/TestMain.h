#pragma once

#include "shell/Startup.h"

#include <QTest>

// Runs a test class inside the program's own start-up: the application object exists and
// holds its version record and menu bar, as it does when the game runs.
#define PENTORO_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        Startup::SetArguments(argc, argv);                                                         \
        Startup::_EarlyStartup();                                                                  \
        int status = 0;                                                                            \
        {                                                                                          \
            TestClass test;                                                                        \
            status = QTest::qExec(&test, argc, argv);                                              \
        }                                                                                          \
        Startup::Finish();                                                                         \
        return status;                                                                             \
    }
