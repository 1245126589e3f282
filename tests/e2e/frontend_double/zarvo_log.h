// Reads the log of the recording ZARVO.dll double: one call per line, the function
// name then its arguments in decimal (the 19 fields of the record, in record order,
// for ZARVOSetHook and ZARVOSetData; "null" for a null record).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "zarvo.h"

struct ZarvoCall {
    std::string name;
    std::vector<int32_t> values;

    // The record handed to ZARVOSetHook or ZARVOSetData.
    StyleSettings Settings() const {
        StyleSettings settings{};
        if (values.size() == kStyleSettingsFieldCount)
            std::memcpy(&settings, values.data(), sizeof settings);
        return settings;
    }
};

// Every call logged so far; none when the log does not exist.
inline std::vector<ZarvoCall> ReadZarvoLog(const std::wstring& path) {
    std::vector<ZarvoCall> calls;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) return calls;
    std::string text;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    std::fclose(file);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        ZarvoCall call;
        words >> call.name;
        for (long long value; words >> value;) call.values.push_back(static_cast<int32_t>(value));
        calls.push_back(call);
    }
    return calls;
}
