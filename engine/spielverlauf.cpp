// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spielverlauf.h"

#include "engine/bitbrett.h"

// Each of the three numbers drops a blue stone into its column over red and the blue so far; a
// full column (Fallzeile 0) takes none.
Nach_dem_Wurf Wurf_fallen_lassen(const Spielrunde& r) {
    Nach_dem_Wurf n{r.Blau, {}};
    for (int i = 1; i <= 3; ++i) {
        const int Spalte = r.Wurf(i);
        if (const int Zeile = Fallzeile(r.Rot.Bits() | n.Blau.Bits(), Spalte); Zeile != 0) {
            n.Blau.setzen(Zeile, Spalte);
            n.Neu.setzen(Zeile, Spalte);
        }
    }
    return n;
}
