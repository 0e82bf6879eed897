#pragma once

// The road from process entry to the event loop and back, in its named steps.
namespace Startup {

// main() hands over the process arguments before anything else runs.
void SetArguments(int argc, char **argv);

void _Main();
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();
void _MakeDefaultView();

// The exit code the event loop ended with.
int ExitStatus();
// Releases the application object; the last step before the process returns.
void Finish();

} // namespace Startup
