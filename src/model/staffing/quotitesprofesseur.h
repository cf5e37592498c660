#pragma once
// Each teacher's quota week by week, in minutes: one record per teacher at most.

#include "model/courses/valeurshebdomadaires.h"
#include "model/tables/xizv.h"

namespace zv {

class TParametresConfiguration;
class TXiRessource;
class TXiStatutProfesseur;

// The weekly values as a field of a stored record.
ZV_ARTICLE(TypeFixedArrayOfValeurHebdomadaire, ZV_CHAMP(FValeurs))

struct TypeQuotitesProfesseur {
    uint32_t Ident = 0;
    uint32_t NumeroProfesseur = 0;
    TypeFixedArrayOfValeurHebdomadaire Quotites;
};
ZV_ARTICLE(TypeQuotitesProfesseur, ZV_CHAMP(Ident), ZV_CHAMP(NumeroProfesseur), ZV_CHAMP(Quotites))

class TXiQuotitesProfesseur : public TXiClientServeur<TypeQuotitesProfesseur> {
    ZV_CLASSE(TXiQuotitesProfesseur, TXiClientServeur<TypeQuotitesProfesseur>)
public:
    // AConfiguration: whether the apprentice-centre management is on; AXiStatutProfesseur gives the
    // statuses' services and weeks.
    TXiQuotitesProfesseur(const TParametresConfiguration* AConfiguration, TXiRessource* AXiRessource,
                          const TXiStatutProfesseur* AXiStatutProfesseur);
    void DeclarerReferences() override;

    uint32_t QuotitesDeProfesseur(uint32_t ANumeroProfesseur) const {
        return NumeroDeCle(FIndexProfesseur, &TypeQuotitesProfesseur::NumeroProfesseur, ANumeroProfesseur);
    }
    // A new record for the teacher: the annual service spread evenly (truncated) over the weeks of
    // a domain, 0 in the other weeks. With the apprentice-centre management on, the teacher's
    // service over the weeks of its status, or, for a teacher without an existing status, the
    // default status's service over that status's weeks; otherwise the teacher's service over
    // weeks 1 to 52.
    void InitialiserQuotites(uint32_t ANumeroProfesseur, TypeQuotitesProfesseur& AQuotites);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    const TParametresConfiguration* FConfiguration;
    TXiRessource* FXiRessource;
    const TXiStatutProfesseur* FXiStatutProfesseur;
    TIndexComparaison_* FIndexProfesseur;
};

} // namespace zv
