#include "styles/control_kind.h"

namespace {

struct KnownClass {
    const char* name;
    ControlKind kind;
};

const KnownClass kKnownClasses[] = {
    {"SysListView32", kListView},     {"SysTreeView32", kTreeView}, {"ToolbarWindow32", kToolbar},
    {"SysTabControl32", kTabControl}, {"SysHeader32", kHeader},     {"msctls_progress32", kProgressBar},
    {"msctls_trackbar32", kTrackBar},
};

}  // namespace

ControlKind ClassifyWindow(WindowHandle window, bool visibleOnly) {
    if (visibleOnly && !PlatformIsVisible(window)) return kNone;
    char name[kClassNameBufferSize];
    if (PlatformGetClassName(window, name) <= 0) return kNone;
    name[kClassNameBufferSize - 1] = '\0';
    for (const KnownClass& known : kKnownClasses) {
        if (PlatformCompareNames(name, known.name) == 0) return known.kind;
    }
    return kNone;
}
