// Resource identifiers shared by the program and its resource script.
#pragma once

#define IDI_PROGRAM 1
#define IDC_LINK_HAND 2
#define IDI_PAUSED 3
