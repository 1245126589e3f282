// The program's one message loop.
#pragma once

// Until the quit message; returns its exit code.
int RunMessageLoop();
