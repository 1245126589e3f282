// Wine keeps a hook DLL loaded in every process it reached, its own desktop process
// included, so a run's folder keeps its engine until that Wine session ends; the
// next run clears what earlier ones left.
#pragma once

#include <string>

// Removes the temporary folders whose names begin with `prefix`, with their files,
// as far as nothing holds them.
void RemoveEarlierRunFolders(const std::wstring& prefix);
