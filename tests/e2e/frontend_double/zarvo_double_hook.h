// The recording double's one extra export, for tests in the host's own process: an
// action run from inside the next ZARVOSetData, after the call is logged, where the
// real engine's broadcast repaint lets sent messages in.
#pragma once

#include "zarvo.h"

typedef void (*ZarvoDoubleAction)(void* context);
typedef void(ZARVO_CALL* ZarvoDoubleDuringNextSetDataProc)(ZarvoDoubleAction action, void* context);
constexpr char kZarvoDoubleDuringNextSetData[] = "ZarvoDoubleDuringNextSetData";
