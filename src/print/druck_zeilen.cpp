/*
 * Defines one global 32-bit integer, zero at program start.
 */
#include "print/druck_zeilen.h"

int32_t druck_zeilen_gesamt = 0;
