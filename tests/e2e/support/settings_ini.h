// The settings file as the tests prepare and read it: the user's section, the
// nineteen keys named after the record's fields.
#pragma once

#include <string>
#include <vector>

#include "common/zarvo.h"

// A record as the tests write it: the nineteen fields in record order.
using Fields = std::vector<int32_t>;

// The section TOLVANI uses: the logon name, as this process sees it too.
std::wstring UserSection();

void WriteSettings(const std::wstring& path, const std::wstring& section, const Fields& fields);
// Every key of the user's section with its text, in file order, but the Language key.
std::vector<std::pair<std::string, std::string>> SectionLines(const std::wstring& path);
std::vector<std::pair<std::string, std::string>> LinesOf(const Fields& fields);

// The file's bytes; empty when it does not exist.
std::string FileBytes(const std::wstring& path);
void WriteFileBytes(const std::wstring& path, const std::string& bytes);
bool FileThere(const std::wstring& path);
