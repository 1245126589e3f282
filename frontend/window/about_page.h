// The settings window's about page, filled from the program's version resource.
#pragma once

namespace settings_window {

// Once, at load: caption, icon and texts from the version resource.
void FillAboutPage();
// The product name, marked while the program is paused.
void ShowCaption(bool paused);

}  // namespace settings_window
