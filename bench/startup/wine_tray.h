// With no desktop tray, Wine keeps tray icons as child windows of a standalone window
// titled "Wine System Tray", so an icon is there when their count goes up.
#pragma once

int TrayIconCount();
