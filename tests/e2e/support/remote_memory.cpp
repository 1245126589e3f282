#include "remote_memory.h"

namespace e2e {

RemoteMemory::RemoteMemory(HWND owner, SIZE_T size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(owner, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
}

RemoteMemory::~RemoteMemory() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
}

bool RemoteMemory::write(const void* data, SIZE_T size) {
    SIZE_T done = 0;
    return WriteProcessMemory(process_, address_, data, size, &done) && done == size;
}

bool RemoteMemory::read(void* data, SIZE_T size) const {
    SIZE_T done = 0;
    return ReadProcessMemory(process_, address_, data, size, &done) && done == size;
}

}  // namespace e2e
