// Fixed texts of the program that are not part of its version resource.
#pragma once

// Short display name: tray tip, fallback settings section, about box, message caption.
#define TOLVANI_TITLE "TOLVANI"

#define TOLVANI_HOME_PAGE "http://tolvani.example.org/"
#define TOLVANI_MAIL_ADDRESS "tolvani@example.org"
