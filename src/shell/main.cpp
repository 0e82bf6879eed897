/*
 * Hands over the arguments, runs to the event loop's end, then tears down.
 */
#include "shell/Startup.h"

int main(int argc, char **argv)
{
    Startup::SetArguments(argc, argv);
    Startup::_Main();
    const int status = Startup::ExitStatus();
    Startup::Finish();
    return status;
}
