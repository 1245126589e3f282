#include "state/record_generation.h"

#if defined(_WIN32)
// One word for both bitnesses, zero in the file. Any process can write it: a value
// that moves only has paints ask again.
__attribute__((section(".RECGEN"), shared, aligned(4))) uint32_t g_recordGeneration = 0;
#else
uint32_t g_recordGeneration = 0;
#endif
