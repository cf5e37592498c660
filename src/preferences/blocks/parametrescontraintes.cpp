#include "preferences/blocks/parametrescontraintes.h"

#include "foundation/serialisation/serialisation.h"
#include "records/properties/sauvegardeurtlv.h"

namespace zv {

namespace parametrescontraintes {

// The enumerators' names, as the bag's names spell them.
const char* const cNomsGenresRessourceEx[cNombreGenresRessourceEx] = {
    "ProfesseurEx", "GroupeEx", "ClasseEx", "PartieEx", "SalleEx", "EleveEx",
    "ResponsableEx", "PersonnelEx", "MatiereEx", "PartitionEx", "InvalideEx"};

constexpr int cPremierSymptome = int(TypeSymptome::_DAucune);
constexpr int cDernierSymptome = int(TypeSymptome::_DPauses);

} // namespace parametrescontraintes

TParametresUtilisateursAffExtractionCoursAvecContraintes::TParametresUtilisateursAffExtractionCoursAvecContraintes()
    : FParametresAffichage(std::make_unique<TProprietesAvecEtats>()) {}

TParametresUtilisateursAffExtractionCoursAvecContraintes::~TParametresUtilisateursAffExtractionCoursAvecContraintes() =
    default;

QString TParametresUtilisateursAffExtractionCoursAvecContraintes::NomSymptome(TypeGenreRessourceEx AGenre,
                                                                           TypeSymptome ASymptome) {
    return QString::fromLatin1(parametrescontraintes::cNomsGenresRessourceEx[int(AGenre)]) + u'-'
           + NomValeurEnumeration(*TypeInfo<TypeSymptome>(), int64_t(ASymptome));
}

TypeTableauSymptomeParGenreRessourceEx
TParametresUtilisateursAffExtractionCoursAvecContraintes::TableauSymptomesCoches() const {
    TypeTableauSymptomeParGenreRessourceEx tableau{};
    for (int genre = 0; genre < cNombreGenresRessourceEx; ++genre)
        for (int s = parametrescontraintes::cPremierSymptome; s <= parametrescontraintes::cDernierSymptome; ++s)
            if (FParametresAffichage->Get(NomSymptome(TypeGenreRessourceEx(genre), TypeSymptome(s)), false))
                tableau[size_t(genre)].Inclure(TypeSymptome(s));
    return tableau;
}

void TParametresUtilisateursAffExtractionCoursAvecContraintes::SetTableauSymptomesCoches(
    const TypeTableauSymptomeParGenreRessourceEx& AValeur) {
    for (int genre = 0; genre < cNombreGenresRessourceEx; ++genre)
        for (int s = parametrescontraintes::cPremierSymptome; s <= parametrescontraintes::cDernierSymptome; ++s)
            FParametresAffichage->Affecter(NomSymptome(TypeGenreRessourceEx(genre), TypeSymptome(s)),
                                           AValeur[size_t(genre)].Contient(TypeSymptome(s)));
}

void TParametresUtilisateursAffExtractionCoursAvecContraintes::Lire(IFormatter* AFormatter) {
    TSauvegardeurTLV::LireTLV(*FParametresAffichage, AFormatter->GetFlux());
}

void TParametresUtilisateursAffExtractionCoursAvecContraintes::Ecrire(IFormatter* AFormatter) const {
    TSauvegardeurTLV::EcrireTLV(FParametresAffichage.get(), AFormatter->GetFlux());
}

} // namespace zv
