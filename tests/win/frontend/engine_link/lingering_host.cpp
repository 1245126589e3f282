// Put beside a program as TOLVANI64.exe: started, it stays until it is ended, so a
// test can see whether it was.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Sleep(30000);
    return 0;
}
