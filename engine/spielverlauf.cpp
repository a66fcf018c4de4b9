// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spielverlauf.h"

Nach_dem_Wurf Wurf_fallen_lassen(const Spielrunde& r) {
    Nach_dem_Wurf n{r.Blau, {}};
    for (int i = 1; i <= 3; ++i) {
        const int Spalte = r.Wurf(i);
        // As Wuerfeln drops them: on top of the column, if there is room.
        for (int Zeile = Brettgroesse; Zeile >= 1; --Zeile) {
            if (r.Rot(Zeile, Spalte) == 0 && n.Blau(Zeile, Spalte) == 0) {
                n.Blau.setzen(Zeile, Spalte);
                n.Neu.setzen(Zeile, Spalte);
                break;
            }
        }
    }
    return n;
}
