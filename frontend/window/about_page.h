// The settings window's about page, filled from the program's version resource.
#pragma once

namespace settings_window {

// Once, at load: caption, icon and texts from the version resource.
void FillAboutPage();

}  // namespace settings_window
