#include "preferences/visibility/optionsvisibilite.h"

#include "foundation/serialisation/serialisation.h"
#include "foundation/types/version.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "model/users/protectionacces.h"
#include "records/database/evenementutilitaire.h"
#include "preferences/visibility/outilsvisibilite.h"
#include "records/database/publisherbasexi.h"

namespace zv {

using namespace outilsvisibilite;

TOptionsVisibilite::TOptionsVisibilite(TPublisherStd* APublisher, TXiCopieGroupeUtilisateur* ATableCopieGroupeUtilisateur,
                                       TXiCopieUtilisateur* ATableCopieUtilisateur, TPublisherBaseXi* APublisherBaseXi)
    : FPublisher(APublisher), FPublisherBaseXi(APublisherBaseXi), FTableCopieUtilisateur(ATableCopieUtilisateur),
      FTableCopieGroupeUtilisateur(ATableCopieGroupeUtilisateur) {
    const uint32_t copie = FTableCopieUtilisateur->NumeroCopieUtilisateurCourant();
    ModifierEstCocheeDeCopieUtilisateurNumero(copie, true);
    if (const TypeCopieUtilisateur* article = FTableCopieUtilisateur->ArticleDeNumero(copie, cAbsentNil))
        ModifierEstCocheeDeCopieGroupeUtilisateurNumero(article->NoCopieGroupe, true);
    if (FPublisherBaseXi)
        FPublisherBaseXi->AbonnerTable(FTableCopieGroupeUtilisateur, TypeOperation::cNotifGenerique, 0,
                                       CallbackNotification<&TOptionsVisibilite::OnChangeCopieGroupeUtilisateur>(this));
}

TOptionsVisibilite::~TOptionsVisibilite() {
    if (FPublisherBaseXi)
        FPublisherBaseXi->DesabonnerTable(FTableCopieGroupeUtilisateur, TypeOperation::cNotifGenerique, 0,
                                          CallbackNotification<&TOptionsVisibilite::OnChangeCopieGroupeUtilisateur>(this));
}

void TOptionsVisibilite::SetFiltrageDonneesActif(bool AValeur) {
    FFiltrageDonneesActif = AValeur;
    if (FPublisher)
        FPublisher->Notifier(TEvenementUtilitaire::EvenementParametreUtilisateur(
                                 TypeEvemementParametreUtilisateur::cFiltrageDonnees, TypeOperation::cNotifGenerique),
                             &AValeur);
}

bool TOptionsVisibilite::LaCopieUtilisateurOuSonGroupeEstCochee(uint32_t ANumero) const {
    if (LaCopieUtilisateurEstCochee(ANumero))
        return true;
    const TypeCopieUtilisateur* copie = FTableCopieUtilisateur->ArticleDeNumero(ANumero, cAbsentNil);
    return copie && LaCopieGroupeUtilisateurEstCochee(copie->NoCopieGroupe);
}

void TOptionsVisibilite::ModifierEstCocheeDeCopieUtilisateurNumero(uint32_t ANumero, bool ACochee) {
    if (!FTableCopieUtilisateur->Existe(ANumero))
        return;
    if (ACochee)
        FCopiesUtilisateursCoches.Add(ANumero);
    else
        FCopiesUtilisateursCoches.Remove(ANumero);
}

void TOptionsVisibilite::ModifierEstCocheeDeCopieGroupeUtilisateurNumero(uint32_t ANumero, bool ACochee) {
    if (!FTableCopieGroupeUtilisateur->Existe(ANumero))
        return;
    if (ACochee)
        FCopiesGroupesUtilisateursCoches.Add(ANumero);
    else
        FCopiesGroupesUtilisateursCoches.Remove(ANumero);
}

void TOptionsVisibilite::OnChangeCopieGroupeUtilisateur(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    if (OperationEtNumero(*FTableCopieGroupeUtilisateur, AEvenement, AArg, numero) ==
        TypeOperation::cNotifAvantSuppression)
        FCopiesGroupesUtilisateursCoches.Remove(numero);
}

// ---- Stored form

void TOptionsVisibilite::Ecrire(IFormatter* AFormatter) const {
    AFormatter->EcrireBooleen(FFiltrageDonneesActif);
    AFormatter->EcrireBooleen(FFiltrageDonneesCoursToutesRessources);
    EcrireIdents(*AFormatter, *FTableCopieUtilisateur, FCopiesUtilisateursCoches.Items());
    EcrireIdents(*AFormatter, *FTableCopieGroupeUtilisateur, FCopiesGroupesUtilisateursCoches.Items());
}

TOptionsVisibilite::TypeOptionsLues TOptionsVisibilite::LireOptions(IFormatter* AFormatter,
                                                                    const TypeVersion& AVersion) {
    const TypeVersion version = TypeVersion::Create(AVersion, 3);
    TypeOptionsLues options;
    options.FFiltrageDonneesActif = LireBooleen(*AFormatter);
    if (version >= TypeVersion::Create({10, 0, 0})) {
        options.FAvecToutesRessources = true;
        options.FFiltrageDonneesCoursToutesRessources = LireBooleen(*AFormatter);
    }
    if (version >= TypeVersion::Create({12, 0, 0})) {
        options.FAvecCoches = true;
        options.FIdentsCopiesUtilisateurs = LireIdents(*AFormatter);
        options.FIdentsCopiesGroupes = LireIdents(*AFormatter);
    }
    return options;
}

void TOptionsVisibilite::AppliquerOptions(const TypeOptionsLues& AOptions) {
    FFiltrageDonneesActif = AOptions.FFiltrageDonneesActif;
    if (AOptions.FAvecToutesRessources)
        FFiltrageDonneesCoursToutesRessources = AOptions.FFiltrageDonneesCoursToutesRessources;
    if (!AOptions.FAvecCoches)
        return;
    FCopiesUtilisateursCoches.Clear();
    for (const uint32_t ident : AOptions.FIdentsCopiesUtilisateurs)
        ModifierEstCocheeDeCopieUtilisateurNumero(FTableCopieUtilisateur->NumeroDepuisIdent(ident), true);
    FCopiesGroupesUtilisateursCoches.Clear();
    for (const uint32_t ident : AOptions.FIdentsCopiesGroupes)
        ModifierEstCocheeDeCopieGroupeUtilisateurNumero(FTableCopieGroupeUtilisateur->NumeroDepuisIdent(ident), true);
}

void TOptionsVisibilite::Lire(IFormatter* AFormatter, const TypeVersion& AVersion) {
    AppliquerOptions(LireOptions(AFormatter, AVersion));
}

void TOptionsVisibilite::LireAvant12_0(IFormatter* AFormatter, const TypeVersion&) {
    struct TypeAdministreLu {
        uint32_t FGenre;
        uint32_t FIdent;
        bool FCoche;
    };
    const uint32_t nombre = LireCardinal(*AFormatter);
    const uint32_t taille = LireCardinal(*AFormatter);
    QList<TypeAdministreLu> lus;
    if (taille != 12)
        SauterElements(*AFormatter, nombre, taille);
    for (uint32_t i = 0; taille == 12 && i < nombre; ++i) {
        TypeAdministreLu lu{LireCardinal(*AFormatter), LireCardinal(*AFormatter), LireBooleen(*AFormatter)};
        if (lu.FGenre > uint32_t(TypeGenreAdministre::User))
            ErreurLecture();
        lus.append(lu);
    }
    FCopiesUtilisateursCoches.Clear();
    FCopiesGroupesUtilisateursCoches.Clear();
    TXiGroupeUtilisateurs* groupes = TableGroupesUtilisateursCourante();
    TXiUtilisateur* utilisateurs = TableUtilisateursCourante();
    for (const TypeAdministreLu& lu : std::as_const(lus)) {
        if (!lu.FCoche)
            continue;
        if (lu.FGenre == uint32_t(TypeGenreAdministre::Grp)) {
            if (const uint32_t groupe = groupes ? groupes->NumeroDepuisIdent(lu.FIdent) : 0)
                ModifierEstCocheeDeCopieGroupeUtilisateurNumero(FTableCopieGroupeUtilisateur->NumeroCopieDeGroupe(groupe),
                                                                true);
        } else if (const uint32_t utilisateur = utilisateurs ? utilisateurs->NumeroDepuisIdent(lu.FIdent) : 0) {
            ModifierEstCocheeDeCopieUtilisateurNumero(FTableCopieUtilisateur->NumeroCopieDeUtilisateur(utilisateur), true);
        }
    }
}

} // namespace zv
