// The one way another program of the user hands the running copy a command: a
// WM_COPYDATA to its settings window with this tag and exactly one request. Anything
// else is refused unread. Any program of the user may use it, as it may end the
// process: the channel guards against malformed requests, not against the user.
#pragma once

#include <cstddef>
#include <cstdint>

enum class ChannelCommand : uint32_t {
    Show = 1,  // the settings window shown and brought to the front
    Pause,
    Resume,
    Reload,
    Exit,
    // Whether the command with `ticket` has been done; ticket 0: whether everything
    // taken so far has been done, the engine's calls included.
    Query,
};

struct ChannelRequest {
    ChannelCommand command;
    uint32_t ticket;  // Query only; 0 for every other command
};

constexpr uintptr_t kChannelTag = 0x4E564C54;  // "TLVN"

// The reply (the message's result): a command's ticket, counting from 1, once it is
// taken (it runs in its turn); for Query 1 when done, else 0; 0 for a refused request.
constexpr intptr_t kChannelRefused = 0;

// True when `data` of `size` bytes under `tag` is one well-formed request.
bool ReadChannelRequest(uintptr_t tag, size_t size, const void* data, ChannelRequest& request);
