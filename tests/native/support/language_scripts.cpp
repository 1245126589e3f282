#include "language_scripts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// The languages' constants of the platform headers that the files use.
const std::map<std::string, unsigned> kLanguageNames = {
    {"LANG_JAPANESE", 0x11}, {"LANG_ENGLISH", 0x09}, {"SUBLANG_DEFAULT", 0x01}, {"SUBLANG_ENGLISH_US", 0x01}};

std::wstring FromUtf8(const std::string& bytes) {
    std::wstring text;
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        unsigned long code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < bytes.size(); ++k) code = (code << 6) | (bytes[i + k] & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        if (code >= 0x10000 && sizeof(wchar_t) == 2) {
            text += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
            text += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            text += static_cast<wchar_t>(code);
        }
    }
    return text;
}

// As the resource compiler reads a quoted text.
std::string Unquoted(const std::string& quoted) {
    std::string text;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        const char next = i + 1 < quoted.size() ? quoted[i + 1] : '\0';
        if (quoted[i] == '"' && next == '"') {
            text += '"';
            ++i;
        } else if (quoted[i] == '\\' && (next == 'n' || next == 't' || next == '\\')) {
            text += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            ++i;
        } else {
            text += quoted[i];
        }
    }
    return text;
}

struct Reading {
    std::vector<LanguageScript> scripts;
    std::vector<std::string> unread;
};

Reading Read() {
    Reading reading;
    std::map<std::string, TextId> ids;
    for (const auto& [name, id] : ReadTextIds()) ids[name] = id;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("frontend/language")))
        if (entry.path().extension() == ".rc") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    const std::regex language(R"(^LANGUAGE\s+(\w+)\s*,\s*(\w+)\s*$)");
    const std::regex text(R"(^\s*(IDS_\w+)\s*,?\s*\"(.*)\"\s*$)");
    const std::regex ignored(R"(^\s*(//.*)?$)");
    for (const std::filesystem::path& path : files) {
        LanguageScript script{path.filename().string(), 0, {}};
        std::ifstream in(path);
        bool inTable = false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::smatch match;
            if (std::regex_match(line, match, language)) {
                script.language =
                    static_cast<LanguageId>(kLanguageNames.at(match[1]) | kLanguageNames.at(match[2]) << 10);
            } else if (line == "BEGIN") {
                inTable = true;
            } else if (line == "END") {
                inTable = false;
            } else if (inTable && std::regex_match(line, match, text) && ids.count(match[1]) != 0) {
                script.texts[ids[match[1]]] = FromUtf8(Unquoted(match[2]));
            } else if (inTable && !std::regex_match(line, ignored)) {
                reading.unread.push_back(script.file + ": " + line);
            }
        }
        reading.scripts.push_back(script);
    }
    return reading;
}

}  // namespace

std::string SourcePath(const std::string& relative) {
#ifdef _WIN32
    return "Z:" ZARVO_SOURCE_DIR "/" + relative;
#else
    return ZARVO_SOURCE_DIR "/" + relative;
#endif
}

std::vector<std::pair<std::string, TextId>> ReadTextIds() {
    std::vector<std::pair<std::string, TextId>> ids;
    std::ifstream in(SourcePath("frontend/ground/text_ids.h"));
    const std::regex define(R"(^#define\s+(IDS_\w+)\s+(\d+)\s*$)");
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_match(line, match, define))
            ids.emplace_back(match[1], static_cast<TextId>(std::stoul(match[2])));
    }
    return ids;
}

std::vector<LanguageScript> ReadLanguageScripts() { return Read().scripts; }

std::vector<std::string> UnreadScriptLines() { return Read().unread; }
