#pragma once
// The resource and subject tables as the grading tables see them.

#include "model/grading/servicesnotation.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"

namespace zv {

class TRessourcesNotation final : public IRessourcesNotation {
public:
    explicit TRessourcesNotation(TXiRessource* AXi) : FXi(AXi) {}
    TXiClientServeur_* XiRessources() const override { return FXi; }
    bool GenreDeRessource(uint32_t ANumero, TypeGenreRessource& AGenre) const override {
        const TypeRessource* ressource = FXi->Donnees(ANumero);
        if (ressource)
            AGenre = ressource->Genre;
        return ressource != nullptr;
    }

private:
    TXiRessource* FXi;
};

class TMatieresNotation final : public IMatieresNotation {
public:
    explicit TMatieresNotation(TXiMatiere* AXi) : FXi(AXi) {}
    TXiClientServeur_* XiMatieres() const override { return FXi; }
    QString LibelleDeMatiere(uint32_t ANumero) const override { return FXi->LibelleDeMatiere(ANumero); }

private:
    TXiMatiere* FXi;
};

} // namespace zv
