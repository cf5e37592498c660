#pragma once
// The layout of the report-card and transcript template screens: the active page of each and the
// widths of their label and default columns, kept in one bag of the user's preferences and stored
// as one tag-length-value block.

#include "preferences/bags/proprietesavecetats.h"

#include <memory>

namespace zv {

class IFormatter;

enum class TypeColonneMaquette : uint8_t {
    ColonneLibelleMaquetteBulletin, ColonneDefautMaquetteBulletin, ColonneLibelleMaquetteReleve,
    ColonneDefautMaquetteReleve
};

class TParametresUtilisateursAffMaquetteBulletinEtReleve {
public:
    TParametresUtilisateursAffMaquetteBulletinEtReleve();
    ~TParametresUtilisateursAffMaquetteBulletinEtReleve();
    TParametresUtilisateursAffMaquetteBulletinEtReleve(const TParametresUtilisateursAffMaquetteBulletinEtReleve&) =
        delete;
    TParametresUtilisateursAffMaquetteBulletinEtReleve& operator=(
        const TParametresUtilisateursAffMaquetteBulletinEtReleve&) = delete;

    // 0 when absent.
    int32_t PageActiveMaquetteBulletin() const;
    void SetPageActiveMaquetteBulletin(int32_t AValeur);
    int32_t PageActiveMaquetteReleve() const;
    void SetPageActiveMaquetteReleve(int32_t AValeur);
    // 275 for a label column and 50 for a default column when absent; another column reads 20 and
    // is not stored.
    int32_t LargeursColonnes(TypeColonneMaquette AColonne) const;
    void SetLargeursColonnes(TypeColonneMaquette AColonne, int32_t AValeur);

    bool SontModifies() const noexcept { return FParametresAffichage->SontModifies(); }
    void Reset() noexcept { FParametresAffichage->Reset(); }

    // The bag as one tag-length-value block; a damaged block raises and changes nothing.
    void Lire(IFormatter* AFormatter);
    void Ecrire(IFormatter* AFormatter) const;

private:
    std::unique_ptr<TProprietesAvecEtats> FParametresAffichage;
};

} // namespace zv
