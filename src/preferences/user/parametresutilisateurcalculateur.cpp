#include "preferences/user/parametresutilisateurcalculateur.h"

#include "foundation/serialisation/serialisation.h"
#include "records/database/evenementutilitaire.h"
#include "records/database/publisherstd.h"

namespace zv {

TypePonderationsCalculateur TParametresUtilisateurCalculateur::PonderationsParDefaut() {
    return {10, 30, -10, -10, 50, 0, 15, 50, -10};
}

void TParametresUtilisateurCalculateur::SetPlacementSurJourFerie(bool AValeur) {
    if (AValeur != FPlacementSurJourFerie)
        FSontModifies = true;
    FPlacementSurJourFerie = AValeur;
    if (FPublisher)
        FPublisher->Notifier(TEvenementUtilitaire::EvenementParametreUtilisateur(
                                 TypeEvemementParametreUtilisateur::cPlacementSurJourFerie, TypeOperation::cNotifGenerique),
                             &AValeur);
}

void TParametresUtilisateurCalculateur::SetFractionnerCoursFixes(bool AValeur) {
    if (AValeur != FFractionnerCoursFixes)
        FSontModifies = true;
    FFractionnerCoursFixes = AValeur;
}

int32_t TParametresUtilisateurCalculateur::PonderationCalculateur(int32_t APosition) const {
    return APosition >= 0 && APosition < cNombrePonderationsCalculateur ? FPonderationsCalculateur[size_t(APosition)] : 0;
}

void TParametresUtilisateurCalculateur::SetPonderationCalculateur(int32_t APosition, int32_t AValeur) {
    if (APosition < 0 || APosition >= cNombrePonderationsCalculateur)
        return;
    if (AValeur != FPonderationsCalculateur[size_t(APosition)])
        FSontModifies = true;
    FPonderationsCalculateur[size_t(APosition)] = AValeur;
}

void TParametresUtilisateurCalculateur::SetPonderationsCalculateur(const TypePonderationsCalculateur& AValeurs) {
    if (AValeurs != FPonderationsCalculateur)
        FSontModifies = true;
    FPonderationsCalculateur = AValeurs;
}

void TParametresUtilisateurCalculateur::SetAutorisationModifCoursVerrouilles(TypeAutorisationModifCoursVerrouilles AValeur) {
    if (AValeur != FAutorisationModifCoursVerrouilles)
        FSontModifies = true;
    FAutorisationModifCoursVerrouilles = AValeur;
    if (FPublisher)
        FPublisher->Notifier(TEvenementUtilitaire::EvenementParametreUtilisateur(
                                 TypeEvemementParametreUtilisateur::cAutorisationModifCoursVerrouilles,
                                 TypeOperation::cNotifGenerique),
                             &AValeur);
}

bool TParametresUtilisateurCalculateur::LeVerrouillageEstActif(bool AEnMonoSelection) const noexcept {
    if (AEnMonoSelection)
        return FAutorisationModifCoursVerrouilles == TypeAutorisationModifCoursVerrouilles::AMC_Jamais;
    return FAutorisationModifCoursVerrouilles != TypeAutorisationModifCoursVerrouilles::AMC_Toujours;
}

void TParametresUtilisateurCalculateur::Ecrire(IFormatter* AFormatter) const {
    AFormatter->EcrireBooleen(FPlacementSurJourFerie);
    AFormatter->EcrireBooleen(FFractionnerCoursFixes);
    for (const int32_t ponderation : FPonderationsCalculateur)
        AFormatter->EcrireInteger(ponderation);
    AFormatter->EcrireValeur(&FAutorisationModifCoursVerrouilles, TypeInfo<TypeAutorisationModifCoursVerrouilles>());
}

void TParametresUtilisateurCalculateur::Lire(IFormatter* AFormatter, const TypeVersion&) {
    // Everything is read before anything changes.
    bool placementSurJourFerie = false;
    bool fractionnerCoursFixes = false;
    TypePonderationsCalculateur ponderations{};
    auto autorisation = TypeAutorisationModifCoursVerrouilles::AMC_EnMonoSelection;
    AFormatter->LireBooleen(placementSurJourFerie);
    AFormatter->LireBooleen(fractionnerCoursFixes);
    for (int32_t& ponderation : ponderations)
        AFormatter->LireInteger(ponderation);
    AFormatter->LireValeur(&autorisation, TypeInfo<TypeAutorisationModifCoursVerrouilles>());
    AffecterValeursLues(placementSurJourFerie, fractionnerCoursFixes, ponderations, autorisation);
}

void TParametresUtilisateurCalculateur::AffecterValeursLues(bool APlacementSurJourFerie, bool AFractionnerCoursFixes,
                                                            const TypePonderationsCalculateur& APonderations,
                                                            TypeAutorisationModifCoursVerrouilles AAutorisation) noexcept {
    FPlacementSurJourFerie = APlacementSurJourFerie;
    FFractionnerCoursFixes = AFractionnerCoursFixes;
    FPonderationsCalculateur = APonderations;
    FAutorisationModifCoursVerrouilles = AAutorisation;
}

} // namespace zv
