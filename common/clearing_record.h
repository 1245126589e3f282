// The record TOLVANI's clearing exit stores: the ten fields from dwTVExStyle to
// boSingleClk zero. ZARVO and TOLVANI64 know it by that alone: ZARVO then sweeps every
// managed control of every program, hidden ones included, before the hooks go, and
// the host answers it only once its engine has done so.
#pragma once

#include "common/zarvo.h"

inline bool IsClearingRecord(const StyleSettings& settings) {
    return settings.dwTVExStyle == 0 && settings.dwLVExStyle == 0 && settings.iLVAutoWidth == 0 &&
           settings.dwTBExStyle == 0 && settings.dwTCExStyle == 0 && settings.dwTCExStyle2 == 0 &&
           settings.dwHDExStyle == 0 && settings.dwPBExStyle == 0 && settings.dwTRExStyle == 0 &&
           settings.boSingleClk == 0;
}
