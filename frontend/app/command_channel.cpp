#include "app/command_channel.h"

#include <cstring>

bool ReadChannelRequest(uintptr_t tag, size_t size, const void* data, ChannelRequest& request) {
    if (tag != kChannelTag || size != sizeof request || data == nullptr) return false;
    std::memcpy(&request, data, sizeof request);
    const auto command = static_cast<uint32_t>(request.command);
    if (command < static_cast<uint32_t>(ChannelCommand::Show) || command > static_cast<uint32_t>(ChannelCommand::Query))
        return false;
    return request.command == ChannelCommand::Query || request.ticket == 0;
}
