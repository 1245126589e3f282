// A stand-in for TOLVANI that starts the host given on its command line, hands it
// the record numbered kProbeRecord and keeps taking messages until it is killed.
#include <windows.h>

#include "engine_link/host_link.h"
#include "numbered_record.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR hostPath, int) {
    engine_host::HostLink host;
    if (!host.SetHook(hostPath, NumberedRecord(kProbeRecord))) return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}
