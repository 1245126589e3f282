// The sources of TOLVANI's string tables (frontend/language/*.rc) and their identifiers
// (frontend/ground/text_ids.h) as the resource compiler reads them, for the tests of
// the tables and for test programs that show the texts without the resources.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ground/texts.h"

struct LanguageScript {
    std::string file;  // its name in frontend/language/
    LanguageId language;
    std::map<TextId, std::wstring> texts;
};

// Every language's file; a line the reader does not understand inside a table fails
// the reading test (unread lines are kept as `unread`).
std::vector<LanguageScript> ReadLanguageScripts();

// The identifiers' names and values, in the header's order.
std::vector<std::pair<std::string, TextId>> ReadTextIds();

// Lines inside string tables that are neither a text, a comment nor blank.
std::vector<std::string> UnreadScriptLines();

// The sources' folder as this program opens it (a Windows test program under Wine
// opens it on the drive that maps the root).
std::string SourcePath(const std::string& relative);
