#pragma once
// The display-text objects of the users base: its data servers and their secondary servers. They
// keep the tables the users base gives them; the users screens add what they show.

#include "records/database/requetesxi.h"

namespace zv {

class TXiServeurDonnees;
class TXiServeurSecondaire;

class TRequetesVisuServeurDonnees : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuServeurDonnees, TRequetesVisu)
public:
    explicit TRequetesVisuServeurDonnees(TXiServeurDonnees* AXiServeurDonnees) : FXiServeurDonnees(AXiServeurDonnees) {}

    TXiServeurDonnees* XiServeurDonnees() const noexcept { return FXiServeurDonnees; }

private:
    TXiServeurDonnees* FXiServeurDonnees;
};

class TRequetesVisuServeurSecondaire : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuServeurSecondaire, TRequetesVisu)
public:
    TRequetesVisuServeurSecondaire(TXiServeurDonnees* AXiServeurDonnees, TXiServeurSecondaire* AXiServeurSecondaire)
        : FXiServeurDonnees(AXiServeurDonnees), FXiServeurSecondaire(AXiServeurSecondaire) {}

    TXiServeurDonnees* XiServeurDonnees() const noexcept { return FXiServeurDonnees; }
    TXiServeurSecondaire* XiServeurSecondaire() const noexcept { return FXiServeurSecondaire; }

private:
    TXiServeurDonnees* FXiServeurDonnees;
    TXiServeurSecondaire* FXiServeurSecondaire;
};

} // namespace zv
