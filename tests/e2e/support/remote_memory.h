// A block of memory inside the process that owns a window, for the control
// messages that carry a pointer: the platform copies nothing across processes
// for them, so the record must live in the control's own address space.
#pragma once

#include <windows.h>

namespace e2e {

class RemoteMemory {
public:
    RemoteMemory(HWND owner, SIZE_T size);
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;
    ~RemoteMemory();

    bool valid() const { return address_ != nullptr; }
    LPARAM address() const { return reinterpret_cast<LPARAM>(address_); }
    bool write(const void* data, SIZE_T size);
    bool read(void* data, SIZE_T size) const;

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
};

// Sends `message` with lParam pointing at a copy of `record` in the window's process,
// and copies the record back afterwards.
template <typename Record>
LRESULT sendWithRecord(HWND window, UINT message, WPARAM wParam, Record& record) {
    RemoteMemory memory(window, sizeof(Record));
    if (!memory.valid() || !memory.write(&record, sizeof(Record))) return -2;
    LRESULT result = SendMessageA(window, message, wParam, memory.address());
    memory.read(&record, sizeof(Record));
    return result;
}

}  // namespace e2e
