// What every module exports besides its services: the interface version it
// was built for, which the programs check before they call anything else.
#include "module/modul.h"

RWK_MODUL_EINTRAG int rwk_modul_schnittstelle() { return modul_schnittstelle; }
