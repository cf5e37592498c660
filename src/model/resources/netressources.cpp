#include "model/resources/netressources.h"

#include "foundation/time/customtime.h"
#include "model/calendars/calendriers.h"
#include "model/documents/entetes.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/maquettes.h"
#include "model/references/listesreference.h"
#include "model/resources/sites.h"
#include "model/users/autorisationprofesseur.h"
#include "model/users/copiesutilisateurs.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/note.h"
#include "model/parameters/parametrestemps.h"
#include "foundation/time/jours.h"
#include "records/database/basexi.h"
#include "storage/basefile/netbase.h"
#include "storage/sql/structuretable.h"
#include "stored/tables/colonnessql.h"

namespace zv {

namespace netressources {

// The grade every grouping, promotion, TD group and option of an older file gets as its catch-up
// threshold: 10.00.
constexpr uint16_t cSeuilRattrapageAncien = 2560;

// The layouts older than 12 and 11 differ from the current one by these.
enum TypeAge : uint8_t { ageActuel, ageAvant12, ageAvant11, ageAvant10 };

// An optional reference read: 0 stays 0, an unknown identifier gives ADefaut.
uint32_t Lire(TXiClientServeur_* ATable, uint32_t AIdent, const TXiRessource* AXi, Ref<IErreur>& AErreur,
              uint32_t ADefaut = 0) {
    return IdentVersNumero(ATable, AIdent, false, AXi, AErreur, true, ADefaut);
}

bool EstPartition(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
           AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

int32_t Minutes(int32_t ACentiemes, TypeAge AAge) {
    return AAge >= ageAvant11 ? TCustomTime::CentihourToMinute(ACentiemes) : ACentiemes;
}

// What every layout holds, converted the same way. The fields a layout lacks are set by the caller.
// A daily or weekly limit of an older grid in places of the new one, never above ALimite.
int32_t PlacesSurNouvelleGrille(int32_t APlaces, const TGestionConversionGrilleHoraire& AConversion,
                                int32_t APlacesParHeure, int32_t ALimite) {
    const int32_t anciennes = AConversion.PlacesParHeureAConvertir();
    if (anciennes <= 0)
        return APlaces;
    return std::min(int32_t(int64_t(APlacesParHeure) * APlaces / anciennes), ALimite);
}

// AConversion: the time-grid conversion under which the base is read, none otherwise.
template <class TNet>
void LireRessource(TXiRessource& AXi, const TNet& AArticleNet, TypeRessource& AArticle, TypeAge AAge,
                   const TGestionConversionGrilleHoraire* AConversion, Ref<IErreur>& AErreur) {
    const TTablesRessource& tables = AXi.Tables();
    const IDefautsRessource* defauts = tables.Defauts;
    const auto genre = TypeGenreRessource(uint8_t(AArticleNet.Genre));
    AXi.InitialiserRessourceDeGenre(AArticle, genre);
    const uint32_t couleurNouvelle = AArticle.Couleur;
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    if constexpr (requires { AArticleNet.LibelleLong; })
        AArticle.LibelleLong = AArticleNet.LibelleLong;
    AArticle.Identifiant = AArticleNet.Identifiant;
    AArticle.Code = AArticleNet.Code;
    AArticle.EffectifSaisi = AArticleNet.EffectifSaisi;
    AArticle.EstPublie = AArticleNet.EstPublie;
    AArticle.MaxHeuresJour = AArticleNet.MaxHeuresJour;
    AArticle.MaxHeuresHebdo = AArticleNet.MaxHeuresHebdo;
    if (AConversion && tables.Temps) {
        const TParametresTemps& temps = *tables.Temps;
        AArticle.MaxHeuresJour = PlacesSurNouvelleGrille(AArticle.MaxHeuresJour, *AConversion, temps.PlacesParHeure(),
                                                         temps.GetPlacesParJour());
        AArticle.MaxHeuresHebdo = PlacesSurNouvelleGrille(AArticle.MaxHeuresHebdo, *AConversion,
                                                          temps.PlacesParHeure(), temps.NombrePlacesParSemaine());
    }
    AArticle.DomaineModifie = AArticleNet.DomaineModifie;
    AArticle.Email = AArticleNet.Email;
    AArticle.NumeroCalendrier = 0;
    AArticle.Protection = TypeProtectionAcces::AccesLibre;
    AArticle.Proprietaire = Lire(tables.XiCopieUtilisateur, AArticleNet.IdentProprietaire, &AXi, AErreur);

    if (genre == TypeGenreRessource::Salle) {
        AArticle.Prenom = AArticleNet.Prenom;
        AArticle.Telephone.Fixe = AArticleNet.TelephoneFixe;
        AArticle.NombreSalles = int32_t(AArticleNet.NombreSalles);
        AArticle.Protection = TypeProtectionAcces(uint8_t(AArticleNet.Protection));
        AArticle.AccessibleALAReservation = AArticleNet.AccessibleALaReservation;
        AArticle.NumeroSite = Lire(tables.XiSite, AArticleNet.IdentSite, &AXi, AErreur,
                                   tables.XiSite ? tables.XiSite->SiteParDefaut(usSalle) : 0);
    } else if (EstPartition(genre)) {
        AArticle.Prenom = AArticleNet.Prenom;
        AArticle.LiensSelonEleves = AArticleNet.LiensSelonEleves;
        if constexpr (requires { AArticleNet.Couleur; })
            AArticle.Couleur = AArticleNet.Couleur;
        else
            AArticle.Couleur = couleurNouvelle;
        if constexpr (requires { AArticleNet.ECTSNoteSeuilRattrapage; }) {
            AArticle.ECTSAttributionParModule = AArticleNet.ECTSAttributionParModule;
            AArticle.ECTSAvecRattrapage = AArticleNet.ECTSAvecRattrapage;
            AArticle.ECTSNoteSeuilRattrapage = AArticleNet.ECTSNoteSeuilRattrapage;
        } else {
            AArticle.ECTSAttributionParModule = true;
            AArticle.ECTSAvecRattrapage = false;
            AArticle.ECTSNoteSeuilRattrapage = cSeuilRattrapageAncien;
        }
        AArticle.NumeroCalendrier = Lire(tables.XiCalendrier, AArticleNet.IdentCalendrier, &AXi, AErreur,
                                         defauts ? defauts->CalendrierParDefaut() : 0);
    } else if (genre == TypeGenreRessource::Professeur) {
        AArticle.Prenom = AArticleNet.Prenom;
        AArticle.NomJF = AArticleNet.NomJF;
        const TypeNetAdresseRessource& adresse = AArticleNet.Adresse;
        AArticle.Adresse.Adresse1 = adresse.Adresse1;
        AArticle.Adresse.Adresse2 = adresse.Adresse2;
        AArticle.Adresse.Adresse3 = adresse.Adresse3;
        AArticle.Adresse.Adresse4 = adresse.Adresse4;
        AArticle.Adresse.CodePostal = adresse.CodePostal;
        AArticle.Adresse.Ville = Lire(tables.XiLieu, adresse.IdentLieu, &AXi, AErreur);
        AArticle.Adresse.NumeroPays = Lire(tables.XiPays, adresse.IdentPays, &AXi, AErreur);
        AArticle.Adresse.NumeroProvince = Lire(tables.XiProvince, adresse.IdentProvince, &AXi, AErreur);
        AArticle.Telephone.Fixe = AArticleNet.TelephoneFixe;
        QString indicatif = AArticleNet.TelephonePortableIndicatif;
        if (indicatif.startsWith(QLatin1Char('+')))
            indicatif.remove(0, 1);
        AArticle.Telephone.Portable.Indicatif = indicatif;
        AArticle.Telephone.Portable.Numero = AArticleNet.TelephonePortableNumero;
        if constexpr (requires { AArticleNet.TelephoneBureau; })
            AArticle.Telephone.Bureau = AArticleNet.TelephoneBureau;
        AArticle.InfoNaissance.Date = AArticleNet.InfoNaissanceDate;
        if constexpr (requires { AArticleNet.InfoNaissanceIdentLieu; })
            AArticle.InfoNaissance.NumeroLieu =
                Lire(tables.XiLieu, uint32_t(AArticleNet.InfoNaissanceIdentLieu), &AXi, AErreur);
        else
            AArticle.InfoNaissance.NumeroLieu = 0;
        AArticle.NumeroCivilite = Lire(tables.XiCivilite, AArticleNet.IdentCivilite, &AXi, AErreur);
        // An absent or dangling status: the one whose coefficient is nearest 0.4887.
        const uint32_t statut =
            AArticleNet.IdentStatut != 0 && tables.XiStatutProfesseur
                ? tables.XiStatutProfesseur->NumeroDepuisIdent(AArticleNet.IdentStatut) : 0;
        AArticle.NumeroStatut = statut != 0 ? statut : defauts ? defauts->StatutDeCoefficient(4887) : 0;
        const uint32_t profil = defauts ? defauts->ProfilPredefini() : 0;
        if constexpr (requires { AArticleNet.IdentAutorisation; }) {
            AArticle.NumeroPhoto = Lire(tables.XiFichierExterne, AArticleNet.IdentPhoto, &AXi, AErreur);
            AArticle.NumeroAutorisation =
                Lire(tables.XiAutorisationProfesseur, AArticleNet.IdentAutorisation, &AXi, AErreur, profil);
        } else {
            AArticle.NumeroPhoto = 0;
            AArticle.NumeroAutorisation = profil;
        }
        AArticle.QuotiteService = Minutes(AArticleNet.QuotiteService, AAge);
        AArticle.QuotiteT1 = Minutes(AArticleNet.QuotiteT1, AAge);
        AArticle.QuotiteT1MaxHebdo = Minutes(AArticleNet.QuotiteT1MaxHebdo, AAge);
        AArticle.QuotiteT1MaxCycle = Minutes(AArticleNet.QuotiteT1MaxCycle, AAge);
        AArticle.QuotiteT2 = Minutes(AArticleNet.QuotiteT2, AAge);
        AArticle.QuotiteT3 = Minutes(AArticleNet.QuotiteT3, AAge);
        AArticle.NombreMoisDeTravail = AArticleNet.NombreMoisDeTravail;
        AArticle.QuotiteMensuelle = Minutes(AArticleNet.QuotiteMensuelle, AAge);
        AArticle.ModeCalculHS = TypeModeCalculHS(uint8_t(AArticleNet.ModeCalculHS));
        AArticle.JoursParAnMaximum = AArticleNet.JoursParAnMaximum;
        AArticle.JoursParSemaineMaximum = AArticleNet.JoursParSemaineMaximum;
        AArticle.DemiJoursParSemaineMaximum = AArticleNet.DemiJoursParSemaineMaximum;
        if (tables.Temps) {
            const int32_t jours = tables.Temps->JoursOuvres().Count();
            AArticle.JoursParSemaineMaximum = std::min(AArticle.JoursParSemaineMaximum, jours);
            AArticle.DemiJoursParSemaineMaximum = std::min(AArticle.DemiJoursParSemaineMaximum, 2 * jours);
        }
        AArticle.AvecReceptionSMS = AArticleNet.AvecReceptionSMS;
        AArticle.AvecReceptionEMAIL = AArticleNet.AvecReceptionEMAIL;
    }

    if constexpr (requires { AArticleNet.CoutHoraire; })
        AArticle.CoutHoraire = Lire(tables.XiCoutHoraire, AArticleNet.CoutHoraire, &AXi, AErreur);
    else
        AArticle.CoutHoraire = 0;
    if constexpr (requires { AArticleNet.Memo; }) {
        AArticle.PeriodeQRXDeporte = TypePeriodeQRXDeporte(uint8_t(AArticleNet.PeriodeQRXDeporte));
        AArticle.Memo = AArticleNet.Memo;
    } else {
        AArticle.PeriodeQRXDeporte = TypePeriodeQRXDeporte::pesd_Jour;
        AArticle.Memo.clear();
    }
    if constexpr (requires { AArticleNet.CodeFiscal; })
        AArticle.CodeFiscal = AArticleNet.CodeFiscal;
    else
        AArticle.CodeFiscal.clear();
    if (genre == TypeGenreRessource::Classe) {
        if constexpr (requires { AArticleNet.IdentMaquetteReleve; }) {
            AArticle.NumeroMaquetteReleve = Lire(tables.XiMaquetteReleve, AArticleNet.IdentMaquetteReleve, &AXi, AErreur);
            AArticle.NumeroMaquetteBulletin =
                Lire(tables.XiMaquetteBulletin, AArticleNet.IdentMaquetteBulletin, &AXi, AErreur);
        } else {
            AArticle.NumeroMaquetteReleve = defauts ? defauts->MaquetteReleveParDefaut() : 0;
            AArticle.NumeroMaquetteBulletin = defauts ? defauts->MaquetteBulletinParDefaut() : 0;
        }
    }
}

// A reference written: 0 for a table the base has not given.
uint32_t Ecrire(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, const TXiRessource* AXi,
                Ref<IErreur>& AErreur, bool ATolerant = false, uint32_t ADefaut = 0) {
    if (!ATable)
        return 0;
    return NumeroVersIdent(ATable, ANumero, AObligatoire, AXi, AErreur, ATolerant, ADefaut);
}

// Teachers and rooms of files before 11 had their connection data.
template <class TNet>
void ArmerIdentifiants(TActionPLAIdentifiantsRessourceAvant11_0_0* AAction, const TNet& AArticleNet,
                       const TypeRessource& AArticle) {
    if (AAction && (AArticle.Genre == TypeGenreRessource::Professeur || AArticle.Genre == TypeGenreRessource::Salle))
        AAction->SetInfos(AArticleNet.IdentifiantConnexion, AArticleNet.IdentifiantCAS, AArticleNet.MotDePasse);
}

const TGestionConversionGrilleHoraire* ConversionDe(const TNetXi& ANet) {
    return ANet.BaseXi() ? ANet.BaseXi()->GetObjet<TGestionConversionGrilleHoraire>() : nullptr;
}

} // namespace netressources

void TNetRessource::NetVersArticle(const TypeNetRessource& AArticleNet, TypeRessource& AArticle, bool,
                                   Ref<IErreur>& AErreur) {
    netressources::LireRessource(*static_cast<TXiRessource*>(Table()), AArticleNet, AArticle,
                                 netressources::ageActuel, netressources::ConversionDe(*this), AErreur);
}

void TNetRessourceAvant_12_0_0::NetVersArticle(const TypeNetRessourceAvant_12_0_0& AArticleNet,
                                               TypeRessource& AArticle, bool, Ref<IErreur>& AErreur) {
    netressources::LireRessource(*static_cast<TXiRessource*>(Table()), AArticleNet, AArticle,
                                 netressources::ageAvant12, netressources::ConversionDe(*this), AErreur);
}

void TNetRessourceAvant_11_0_0::NetVersArticle(const TypeNetRessourceAvant_11_0_0& AArticleNet,
                                               TypeRessource& AArticle, bool, Ref<IErreur>& AErreur) {
    netressources::LireRessource(*static_cast<TXiRessource*>(Table()), AArticleNet, AArticle,
                                 netressources::ageAvant11, netressources::ConversionDe(*this), AErreur);
    netressources::ArmerIdentifiants(FActionIdentifiants, AArticleNet, AArticle);
}

void TNetRessourceAvant_10_0_0::NetVersArticle(const TypeNetRessourceAvant_10_0_0& AArticleNet,
                                               TypeRessource& AArticle, bool, Ref<IErreur>& AErreur) {
    netressources::LireRessource(*static_cast<TXiRessource*>(Table()), AArticleNet, AArticle,
                                 netressources::ageAvant10, netressources::ConversionDe(*this), AErreur);
    netressources::ArmerIdentifiants(FActionIdentifiants, AArticleNet, AArticle);
    if (FActionLogisticien && AArticle.Genre == TypeGenreRessource::Salle)
        FActionLogisticien->SetInfos(AArticleNet.EmailResponsable);
}

void TNetRessource::ArticleVersNet(const TypeRessource& AArticle, TypeNetRessource& AArticleNet, uint32_t,
                                   Ref<IErreur>& AErreur) {
    using netressources::Ecrire;
    auto* xi = static_cast<TXiRessource*>(Table());
    const TTablesRessource& tables = xi->Tables();
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.LibelleLong = AArticle.LibelleLong;
    AArticleNet.Identifiant = AArticle.Identifiant;
    AArticleNet.Code = AArticle.Code;
    AArticleNet.EffectifSaisi = AArticle.EffectifSaisi;
    AArticleNet.Genre = uint32_t(AArticle.Genre);
    AArticleNet.EstPublie = AArticle.EstPublie;
    AArticleNet.MaxHeuresJour = AArticle.MaxHeuresJour;
    AArticleNet.MaxHeuresHebdo = AArticle.MaxHeuresHebdo;
    AArticleNet.DomaineModifie = AArticle.DomaineModifie;
    AArticleNet.Email = AArticle.Email;
    AArticleNet.Protection = 0;
    AArticleNet.IdentProprietaire = Ecrire(tables.XiCopieUtilisateur, AArticle.Proprietaire, false, xi, AErreur);

    if (AArticle.Genre == TypeGenreRessource::Salle) {
        AArticleNet.NombreSalles = uint32_t(AArticle.NombreSalles);
        AArticleNet.Protection = uint32_t(AArticle.Protection);
        AArticleNet.AccessibleALaReservation = AArticle.AccessibleALAReservation;
        AArticleNet.TelephoneFixe = AArticle.Telephone.Fixe;
        AArticleNet.IdentSite = Ecrire(tables.XiSite, AArticle.NumeroSite, false, xi, AErreur, true,
                                       tables.XiSite ? tables.XiSite->IdentDepuisNumero(
                                                           tables.XiSite->SiteParDefaut(usSalle)) : 0);
    } else if (netressources::EstPartition(AArticle.Genre)) {
        AArticleNet.IdentCalendrier = Ecrire(tables.XiCalendrier, AArticle.NumeroCalendrier, false, xi, AErreur);
        AArticleNet.LiensSelonEleves = AArticle.LiensSelonEleves;
        AArticleNet.Couleur = AArticle.Couleur;
        AArticleNet.ECTSAttributionParModule = AArticle.ECTSAttributionParModule;
        AArticleNet.ECTSAvecRattrapage = AArticle.ECTSAvecRattrapage;
        AArticleNet.ECTSNoteSeuilRattrapage = AArticle.ECTSNoteSeuilRattrapage;
    } else if (AArticle.Genre == TypeGenreRessource::Professeur) {
        AArticleNet.QuotiteService = AArticle.QuotiteService;
        AArticleNet.QuotiteT1 = AArticle.QuotiteT1;
        AArticleNet.QuotiteT1MaxHebdo = AArticle.QuotiteT1MaxHebdo;
        AArticleNet.QuotiteT1MaxCycle = AArticle.QuotiteT1MaxCycle;
        AArticleNet.QuotiteT2 = AArticle.QuotiteT2;
        AArticleNet.QuotiteT3 = AArticle.QuotiteT3;
        AArticleNet.NombreMoisDeTravail = AArticle.NombreMoisDeTravail;
        AArticleNet.QuotiteMensuelle = AArticle.QuotiteMensuelle;
        AArticleNet.ModeCalculHS = uint32_t(AArticle.ModeCalculHS);
        AArticleNet.Prenom = AArticle.Prenom;
        AArticleNet.NomJF = AArticle.NomJF;
        AArticleNet.InfoNaissanceDate = AArticle.InfoNaissance.Date;
        TypeNetAdresseRessource& adresse = AArticleNet.Adresse;
        adresse.Adresse1 = AArticle.Adresse.Adresse1;
        adresse.Adresse2 = AArticle.Adresse.Adresse2;
        adresse.Adresse3 = AArticle.Adresse.Adresse3;
        adresse.Adresse4 = AArticle.Adresse.Adresse4;
        adresse.CodePostal = AArticle.Adresse.CodePostal;
        adresse.IdentLieu = Ecrire(tables.XiLieu, AArticle.Adresse.Ville, false, xi, AErreur);
        adresse.IdentPays = Ecrire(tables.XiPays, AArticle.Adresse.NumeroPays, false, xi, AErreur);
        adresse.IdentProvince = Ecrire(tables.XiProvince, AArticle.Adresse.NumeroProvince, false, xi, AErreur);
        AArticleNet.TelephoneFixe = AArticle.Telephone.Fixe;
        AArticleNet.TelephonePortableIndicatif = AArticle.Telephone.Portable.Indicatif;
        AArticleNet.TelephonePortableNumero = AArticle.Telephone.Portable.Numero;
        AArticleNet.TelephoneBureau = AArticle.Telephone.Bureau;
        AArticleNet.JoursParAnMaximum = AArticle.JoursParAnMaximum;
        AArticleNet.JoursParSemaineMaximum = AArticle.JoursParSemaineMaximum;
        AArticleNet.DemiJoursParSemaineMaximum = AArticle.DemiJoursParSemaineMaximum;
        AArticleNet.AvecReceptionSMS = AArticle.AvecReceptionSMS;
        AArticleNet.AvecReceptionEMAIL = AArticle.AvecReceptionEMAIL;
        AArticleNet.IdentCivilite = Ecrire(tables.XiCivilite, AArticle.NumeroCivilite, false, xi, AErreur);
        AArticleNet.IdentStatut = Ecrire(tables.XiStatutProfesseur, AArticle.NumeroStatut, false, xi, AErreur);
        AArticleNet.InfoNaissanceIdentLieu =
            int32_t(Ecrire(tables.XiLieu, AArticle.InfoNaissance.NumeroLieu, false, xi, AErreur));
        AArticleNet.IdentPhoto = Ecrire(tables.XiFichierExterne, AArticle.NumeroPhoto, false, xi, AErreur);
        AArticleNet.IdentAutorisation =
            Ecrire(tables.XiAutorisationProfesseur, AArticle.NumeroAutorisation, true, xi, AErreur);
    }

    AArticleNet.CoutHoraire = Ecrire(tables.XiCoutHoraire, AArticle.CoutHoraire, false, xi, AErreur);
    AArticleNet.PeriodeQRXDeporte = uint32_t(AArticle.PeriodeQRXDeporte);
    AArticleNet.Memo = AArticle.Memo;
    AArticleNet.CodeFiscal = AArticle.CodeFiscal;
    if (AArticle.Genre == TypeGenreRessource::Classe) {
        AArticleNet.IdentMaquetteReleve =
            Ecrire(tables.XiMaquetteReleve, AArticle.NumeroMaquetteReleve, false, xi, AErreur);
        AArticleNet.IdentMaquetteBulletin =
            Ecrire(tables.XiMaquetteBulletin, AArticle.NumeroMaquetteBulletin, false, xi, AErreur);
    }
}

const TDeclarationNetXi& DeclarationNetRessource() {
    static const TDeclarationNetXi declaration{
        &TXiRessource::Classe(), QStringLiteral("RESSOURCE"), {}, FabriqueNetXi<TNetRessource>,
        {{{10, 0, 0}, FabriqueNetXi<TNetRessourceAvant_10_0_0>},
         {{11, 0, 0}, FabriqueNetXi<TNetRessourceAvant_11_0_0>},
         {{12, 0, 0}, FabriqueNetXi<TNetRessourceAvant_12_0_0>}}};
    return declaration;
}

// ---- SQL description

namespace netressources {

// The columns in order; a reference names its foreign key and the table it points to.
struct TColonneSql {
    enum TypeColonne : uint8_t { Cardinal, Chaine, Entier, Booleen, Domaine, Reference, Date, Couleur, Reel };
    const char* FNom;
    TypeColonne FType;
    int32_t FTaille = 0;
    const char* FContrainte = nullptr;
    const TClasse* FCible = nullptr;
};

void AjouterColonneSql(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees,
                       const TColonneSql& AColonne) {
    using namespace colonnessql;
    const char* nom = AColonne.FNom;
    switch (AColonne.FType) {
    case TColonneSql::Cardinal:
        AjouterColonne<TStructureChampCardinal>(AStructure, nom, false);
        break;
    case TColonneSql::Chaine:
        AjouterChaine(AStructure, nom, AColonne.FTaille);
        break;
    case TColonneSql::Entier:
        AjouterColonne<TStructureChampInteger>(AStructure, nom, false);
        break;
    case TColonneSql::Booleen:
        AjouterColonne<TStructureChampBoolean>(AStructure, nom, false);
        break;
    case TColonneSql::Domaine:
        AjouterColonne<TStructureChampDomaine>(AStructure, nom, false);
        break;
    case TColonneSql::Reference:
        AjouterReference(AStructure, ATablesDeclarees, nom, AColonne.FContrainte, *AColonne.FCible);
        break;
    case TColonneSql::Date:
        AjouterColonne<TStructureChampDate>(AStructure, nom, false);
        break;
    case TColonneSql::Couleur:
        AjouterColonne<TStructureChampCouleur>(AStructure, nom, false);
        break;
    case TColonneSql::Reel:
        AjouterColonne<TStructureChampDouble>(AStructure, nom, false);
        break;
    }
}

} // namespace netressources

bool TNetRessource::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using C = netressources::TColonneSql;
    const auto ref = [](const char* ANom, const char* AContrainte, const TClasse& ACible) {
        return C{ANom, C::Reference, 0, AContrainte, &ACible};
    };
    static const C colonnes[] = {
        {"IDENTIFIANTCONNEXION", C::Chaine, 80}, {"IDENTIFIANT", C::Chaine, 80},
        {"IDENTIFIANTCAS", C::Chaine, 80}, {"NOM", C::Chaine, 50}, {"LIBELLELONG", C::Chaine, 73},
        {"CODE", C::Chaine, 16}, {"EFFECTIFSAISI", C::Entier}, {"ESTPUBLIE", C::Booleen},
        {"MAXHEURESJOUR", C::Entier}, {"MAXHEURESHEBDO", C::Entier}, {"DOMAINEMODIFIE", C::Domaine},
        ref("IDENTPROPRIETAIRE", "FK_RESSOURCEPROPRIETAIRE", TXiCopieUtilisateur::Classe()),
        {"GENRE", C::Chaine, 50}, {"QUOTITESERVICE", C::Entier},
        {"QUOTITET1", C::Entier}, {"QUOTITET1MAXHEBDO", C::Entier}, {"QUOTITET1MAXCYCLE", C::Entier},
        {"QUOTITET2", C::Entier}, {"QUOTITET3", C::Entier}, {"NOMBREMOISDETRAVAIL", C::Entier},
        {"QUOTITEMENSUELLE", C::Entier}, {"MODECALCULHS", C::Chaine, 50},
        ref("IDENTCIVILITE", "FK_RESSOURCECIVILITE", TXiCivilite::Classe()),
        ref("IDENTSTATUT", "FK_RESSOURCESTATUT", TXiStatutProfesseur::Classe()),
        {"PRENOM", C::Chaine, 30}, {"EMAIL", C::Chaine, 100},
        {"NOMJF", C::Chaine, 50}, {"ADRESSE1", C::Chaine, 60}, {"ADRESSE2", C::Chaine, 60},
        {"ADRESSE3", C::Chaine, 60}, {"ADRESSE4", C::Chaine, 60}, {"CODEPOSTAL", C::Chaine, 8},
        ref("IDENTLIEU", "FK_RESSOURCELIEU", TXiLieu::Classe()),
        ref("IDENTPAYS", "FK_RESSOURCEPAYS", TXiPays::Classe()),
        ref("IDENTPROVINCE", "FK_RESSOURCEPROVINCE", TXiProvince::Classe()),
        {"TELEPHONEFIXE", C::Chaine, 20}, {"TELEPHONEPORTABLEINDICATIF", C::Chaine, 20},
        {"TELEPHONEPORTABLENUMERO", C::Chaine, 20}, {"TELEPHONEBUREAU", C::Chaine, 20},
        {"INFONAISSANCEDATE", C::Date}, ref("IDENTNAISSLIEU", "FK_RESSOURCELIEUNAISS", TXiLieu::Classe()),
        ref("IDENTCALENDRIER", "FK_RESSOURCECALENDRIER", TXiCalendrier::Classe()),
        {"LIENSSELONELEVES", C::Booleen}, {"NOMBRESALLES", C::Cardinal}, {"PROTECTION", C::Chaine, 50},
        ref("IDENTSITE", "FK_RESSOURCESITE", TXiSite::Classe()),
        {"JOURSPARANMAXIMUM", C::Entier}, {"JOURSPARSEMAINEMAXIMUM", C::Entier},
        {"DEMIJOURSPARSEMAINEMAXIMUM", C::Entier}, {"AVECRECEPTIONSMS", C::Booleen},
        {"AVECRECEPTIONEMAIL", C::Booleen}, {"ACCESSIBLEALARESERVATION", C::Booleen}, {"COULEUR", C::Couleur},
        ref("IDENTCOUTHORAIRE", "FK_RESSOURCECOUTHORAIRE", TXiCoutHoraire::Classe()),
        {"PERIODEQRXDEPORTESALLE", C::Chaine, 50}, {"MEMO", C::Chaine, 255}, {"CODEFISCAL", C::Chaine, 16},
        ref("IDENTMAQRELEVE", "FK_RESSOURCEMAQRELEVE", TXiMaquetteReleve::Classe()),
        ref("IDENTMAQBULLETIN", "FK_RESSOURCEMAQBULLETIN", TXiMaquetteBulletin::Classe()),
        ref("IDENTPHOTO", "FK_RESSOURCEPHOTO", TXiFichierExterne::Classe()),
        ref("IDENTAUTORISATION", "FK_RESSOURCEAUTORISATION", TXiAutorisationProfesseur::Classe()),
        {"ECTSATTRIBUTIONMODULE", C::Booleen}, {"ECTSAVECRATTRAPAGE", C::Booleen},
        {"ECTSNOTESEUILRATTRAPAGE", C::Reel},
    };
    AStructure.FNomTable = QStringLiteral("ZVN_RESSOURCE");
    colonnessql::AjouterIdent(AStructure);
    for (const C& colonne : colonnes)
        netressources::AjouterColonneSql(AStructure, ATablesDeclarees, colonne);
    QList<TStructureChamp*> index;
    for (const char* nom : {"GENRE", "NOM", "PRENOM", "CODE"})
        index.append(AStructure.GetChampDepuisNom(QString::fromLatin1(nom)));
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_RESSOURCE"), index, false});
    return true;
}

void TNetRessource::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRessource*>(AArticleNet);
    const auto remplir = [&AChamps](const char* ANom, const auto& AValeur) {
        AChamps.GetItem(QString::fromLatin1(ANom))->SetValeur(AValeur);
    };
    QString genre;
    IdentifiantDeGenreRessource(TypeGenreRessource(uint8_t(r.Genre)), genre);
    QString modeCalcul;
    TexteModeCalculHS(TypeModeCalculHS(uint8_t(r.ModeCalculHS)), modeCalcul);
    remplir("IDENT", r.Ident);
    remplir("IDENTIFIANT", r.Identifiant);
    remplir("NOM", r.Nom);
    remplir("LIBELLELONG", r.LibelleLong);
    remplir("CODE", r.Code);
    remplir("EFFECTIFSAISI", r.EffectifSaisi);
    remplir("ESTPUBLIE", r.EstPublie);
    remplir("MAXHEURESJOUR", r.MaxHeuresJour);
    remplir("MAXHEURESHEBDO", r.MaxHeuresHebdo);
    remplir("DOMAINEMODIFIE", r.DomaineModifie);
    remplir("IDENTPROPRIETAIRE", r.IdentProprietaire);
    remplir("GENRE", genre);
    remplir("QUOTITESERVICE", r.QuotiteService);
    remplir("QUOTITET1", r.QuotiteT1);
    remplir("QUOTITET1MAXHEBDO", r.QuotiteT1MaxHebdo);
    remplir("QUOTITET1MAXCYCLE", r.QuotiteT1MaxCycle);
    remplir("QUOTITET2", r.QuotiteT2);
    remplir("QUOTITET3", r.QuotiteT3);
    remplir("NOMBREMOISDETRAVAIL", r.NombreMoisDeTravail);
    remplir("QUOTITEMENSUELLE", r.QuotiteMensuelle);
    remplir("MODECALCULHS", modeCalcul);
    remplir("IDENTCIVILITE", r.IdentCivilite);
    remplir("IDENTSTATUT", r.IdentStatut);
    remplir("PRENOM", r.Prenom);
    remplir("EMAIL", r.Email);
    remplir("NOMJF", r.NomJF);
    remplir("ADRESSE1", r.Adresse.Adresse1);
    remplir("ADRESSE2", r.Adresse.Adresse2);
    remplir("ADRESSE3", r.Adresse.Adresse3);
    remplir("ADRESSE4", r.Adresse.Adresse4);
    remplir("CODEPOSTAL", r.Adresse.CodePostal);
    remplir("IDENTLIEU", r.Adresse.IdentLieu);
    remplir("IDENTPAYS", r.Adresse.IdentPays);
    remplir("IDENTPROVINCE", r.Adresse.IdentProvince);
    remplir("TELEPHONEFIXE", r.TelephoneFixe);
    remplir("TELEPHONEPORTABLEINDICATIF", r.TelephonePortableIndicatif);
    remplir("TELEPHONEPORTABLENUMERO", r.TelephonePortableNumero);
    remplir("TELEPHONEBUREAU", r.TelephoneBureau);
    remplir("INFONAISSANCEDATE", r.InfoNaissanceDate.Valeur);
    remplir("IDENTNAISSLIEU", uint32_t(r.InfoNaissanceIdentLieu));
    remplir("IDENTCALENDRIER", r.IdentCalendrier);
    remplir("LIENSSELONELEVES", r.LiensSelonEleves);
    remplir("NOMBRESALLES", r.NombreSalles);
    remplir("PROTECTION", TexteProtectionAcces(TypeProtectionAcces(uint8_t(r.Protection))));
    remplir("IDENTSITE", r.IdentSite);
    remplir("JOURSPARANMAXIMUM", r.JoursParAnMaximum);
    remplir("JOURSPARSEMAINEMAXIMUM", r.JoursParSemaineMaximum);
    remplir("DEMIJOURSPARSEMAINEMAXIMUM", r.DemiJoursParSemaineMaximum);
    remplir("AVECRECEPTIONSMS", r.AvecReceptionSMS);
    remplir("AVECRECEPTIONEMAIL", r.AvecReceptionEMAIL);
    remplir("ACCESSIBLEALARESERVATION", r.AccessibleALaReservation);
    remplir("COULEUR", int32_t(r.Couleur));
    remplir("IDENTCOUTHORAIRE", r.CoutHoraire);
    remplir("PERIODEQRXDEPORTESALLE", TextePeriodeQRXDeporte(TypePeriodeQRXDeporte(uint8_t(r.PeriodeQRXDeporte))));
    remplir("MEMO", r.Memo);
    remplir("CODEFISCAL", r.CodeFiscal);
    remplir("IDENTMAQRELEVE", r.IdentMaquetteReleve);
    remplir("IDENTMAQBULLETIN", r.IdentMaquetteBulletin);
    remplir("IDENTPHOTO", r.IdentPhoto);
    remplir("IDENTAUTORISATION", r.IdentAutorisation);
    remplir("ECTSATTRIBUTIONMODULE", r.ECTSAttributionParModule);
    remplir("ECTSAVECRATTRAPAGE", r.ECTSAvecRattrapage);
    remplir("ECTSNOTESEUILRATTRAPAGE", NoteVersReel(r.ECTSNoteSeuilRattrapage));
}

Ref<IErreur> TCreationArticlesInitiauxRessource::ExecuterPostTable(TClassXiCS) {
    Ref<IErreur> erreur;
    for (TClassXiCS classe : FClasses) {
        const Ref<IErreur> erreurClasse = Supports<IErreur>(FBaseXi->AppliquerArticlesInitiaux(classe, false));
        if (!erreurClasse)
            continue;
        if (erreur)
            erreur->AjouterResultat(erreurClasse.get());
        else
            erreur = erreurClasse;
    }
    return erreur;
}

TCreationEntetesParDefaut::TCreationEntetesParDefaut(TBaseXi* ABaseXi)
    : TCreationArticlesInitiauxRessource(ABaseXi, {&TXiEntete::Classe()}) {}

TCreationMaquettesParDefautBulletinEtReleve::TCreationMaquettesParDefautBulletinEtReleve(TBaseXi* ABaseXi)
    : TCreationArticlesInitiauxRessource(ABaseXi, {&TXiMaquetteBulletin::Classe(), &TXiMaquetteReleve::Classe()}) {}

TCreationAutorisationProfesseurParDefaut::TCreationAutorisationProfesseurParDefaut(TBaseXi* ABaseXi)
    : TCreationArticlesInitiauxRessource(ABaseXi, {&TXiAutorisationProfesseur::Classe()}) {}

namespace netressources {

void AjouterCreationsParDefaut(TNetXi* ANetXi, TNetBase* ABase) {
    TDictionnaireConvertisseurs* convertisseurs = ABase->Convertisseurs();
    TBaseXi* baseXi = ANetXi->BaseXi();
    if (!convertisseurs || !baseXi)
        return;
    const TypeVersion& version = ABase->VersionFichier();
    const auto ajouter = [convertisseurs](const char* ANom, const Ref<IConvertisseurPostTable>& AConvertisseur,
                                          TClassXiCS AApres) {
        convertisseurs->AjouterConvertisseurPostTable(QString::fromLatin1(ANom), AConvertisseur.get(), {AApres});
    };
    if (version < TypeVersion::Create({10, 0, 0})) {
        ajouter("CreationEnteteParDefaut", Creer<TCreationEntetesParDefaut>(baseXi), &TXiCivilite::Classe());
        ajouter("CreationMaquettesParDefautBulletinEtReleve", Creer<TCreationMaquettesParDefautBulletinEtReleve>(baseXi),
                &TXiCivilite::Classe());
    } else if (version < TypeVersion::Create({11, 0, 0})) {
        ajouter("CreationMaquettesParDefautBulletinEtReleve", Creer<TCreationMaquettesParDefautBulletinEtReleve>(baseXi),
                &TXiEntete::Classe());
    }
    if (version < TypeVersion::Create({12, 0, 0}))
        ajouter("CreationAutorisationProfesseurParDefaut", Creer<TCreationAutorisationProfesseurParDefaut>(baseXi),
                &TXiCivilite::Classe());
}

} // namespace netressources

TNetXi* InstancierNetRessource(TNetBase* ABase) {
    TNetXi* netXi = InstancierNetXiZV(ABase, DeclarationNetRessource());
    if (netXi)
        netressources::AjouterCreationsParDefaut(netXi, ABase);
    auto* xi = netXi ? static_cast<TXiRessource*>(netXi->Table()) : nullptr;
    IComptesAnciensRessource* comptes = xi ? xi->Tables().ComptesAnciens : nullptr;
    if (!comptes)
        return netXi;
    const TypeVersion& version = ABase->VersionFichier();
    auto identifiants = [&] {
        auto action = std::make_unique<TActionPLAIdentifiantsRessourceAvant11_0_0>(netXi->BaseXi(), xi, comptes);
        auto* brute = action.get();
        netXi->AjouterActionPostLecture(std::move(action));
        return brute;
    };
    if (version < TypeVersion::Create({10, 0, 0})) {
        auto* net = static_cast<TNetRessourceAvant_10_0_0*>(netXi);
        auto logisticien = std::make_unique<TActionPLACreationLogisticienDepuisEmailResponsableSalle>(
            netXi->BaseXi(), comptes);
        net->FActionLogisticien = logisticien.get();
        netXi->AjouterActionPostLecture(std::move(logisticien));
        net->FActionIdentifiants = identifiants();
    } else if (version < TypeVersion::Create({11, 0, 0})) {
        static_cast<TNetRessourceAvant_11_0_0*>(netXi)->FActionIdentifiants = identifiants();
    }
    return netXi;
}

} // namespace zv
