// How the program describes itself: the caption and about page, the help document
// and the two links of the about page.
#pragma once

namespace frmMain {

// Once, at load: caption, icon and texts from the version resource.
void FillAboutPage();

// The .TXT next to the program in its associated viewer, or a warning that it is missing.
void OpenHelpDocument();

void OpenHomePage();
void OpenMailLink();

}  // namespace frmMain
