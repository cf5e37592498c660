#include "model/absences/netabsences.h"

#include "model/absences/servicesabsences.h"
#include "model/courses/cours.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/people/eleves.h"
#include "model/resources/ressources.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/errors/exceptionsnet.h"
#include "stored/tables/colonnessql.h"

#include <type_traits>

namespace zv {

namespace netabsences {

// A reference read; a table the base has not given gives 0.
uint32_t LireAbs(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, const TXiClientServeur_* AXi,
                 Ref<IErreur>& AErreur) {
    return ATable ? IdentVersNumero(ATable, AIdent, AObligatoire, AXi, AErreur) : 0;
}

uint32_t EcrireAbs(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, const TXiClientServeur_* AXi,
                   Ref<IErreur>& AErreur) {
    return ATable ? NumeroVersIdent(ATable, ANumero, AObligatoire, AXi, AErreur) : 0;
}

TXiClientServeur_* TableModifiant(TBaseXi* ABaseXi, TypeGenreModifiant AGenre) {
    if (!ABaseXi)
        return nullptr;
    switch (AGenre) {
    case TypeGenreModifiant::dmUtilisateur: return ABaseXi->GetTableFromType(&TXiCopieUtilisateur::Classe());
    case TypeGenreModifiant::dmRessource: return ABaseXi->GetTableFromType(&TXiRessource::Classe());
    default: return nullptr;
    }
}

constexpr int32_t Rgb(int32_t ARouge, int32_t AVert, int32_t ABleu) { return ARouge | AVert << 8 | ABleu << 16; }

} // namespace netabsences

// ---- Absences

template <class TNet>
void TNetAbsenceEleve_Base<TNet>::AvantLecture(Ref<IErreur>& AErreur) {
    if constexpr (!std::is_same_v<TNet, TypeNetAbsenceEleve>) {
        if (TBaseXi* baseXi = this->BaseXi())
            if (Ref<IResultat> erreur = baseXi->AppliquerArticlesInitiaux(&TXiMotifAbsence::Classe(), false))
                AjouterErreur(erreur.get(), AErreur, QStringLiteral("Erreur articles initiaux MOTIFABSENCE"));
    } else {
        (void)AErreur;
    }
}

template <class TNet>
void TNetAbsenceEleve_Base<TNet>::NetVersArticle(const TNet& AArticleNet, TypeAbsenceEleve& AArticle, bool,
                                                 Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiAbsenceEleve*>(this->Table());
    TXiClientServeur_* lettres = xi->Modeles().XiLettreType;
    TXiClientServeur_* sms = xi->Modeles().XiSMSType;
    AArticle = TypeAbsenceEleve();
    AArticle.Ident = AArticleNet.Ident;
    AArticle.SemaineDebut = AArticleNet.SemaineDebut;
    AArticle.PlaceDebut = int32_t(AArticleNet.PlaceDebut);
    AArticle.SemaineFin = AArticleNet.SemaineFin;
    AArticle.PlaceFin = int32_t(AArticleNet.PlaceFin);
    AArticle.Reglee = AArticleNet.Reglee;
    AArticle.CompteurLettresEnvoyees = AArticleNet.CompteurLettresEnvoyees;
    AArticle.CompteurSMSEnvoyes = AArticleNet.CompteurSMSEnvoyes;
    AArticle.NumeroEleve = netabsences::LireAbs(xi->XiEleve(), AArticleNet.IdentEleve, true, xi, AErreur);
    TXiMotifAbsence* motifs = xi->XiMotif();
    if constexpr (requires { AArticleNet.IdentMotifAbsence; }) {
        AArticle.NumeroMotifAbsence = netabsences::LireAbs(motifs, AArticleNet.IdentMotifAbsence, false, xi, AErreur);
    } else if (motifs) {
        // Settled meant justified.
        AArticle.NumeroMotifAbsence = AArticle.Reglee ? motifs->MotifAbsenceJustifie() : motifs->MotifAbsenceInjustifie();
        if (AArticle.NumeroMotifAbsence == 0)
            AArticle.NumeroMotifAbsence = motifs->MotifAbsenceParDefaut();
    }
    AArticle.NumeroLettreTypeEleve = netabsences::LireAbs(lettres, AArticleNet.IdentLettreTypeEleve, false, xi, AErreur);
    AArticle.NumeroLettreTypeResponsable =
        netabsences::LireAbs(lettres, AArticleNet.IdentLettreTypeResponsable, false, xi, AErreur);
    if constexpr (requires { AArticleNet.IdentLettreTypeTuteur; }) {
        AArticle.NumeroLettreTypeMaitreDeStage =
            netabsences::LireAbs(lettres, AArticleNet.IdentLettreTypeMaitreDeStage, false, xi, AErreur);
        AArticle.NumeroLettreTypeTuteur = netabsences::LireAbs(lettres, AArticleNet.IdentLettreTypeTuteur, false, xi, AErreur);
        AArticle.NumeroLettreTypeResponsableDeStage =
            netabsences::LireAbs(lettres, AArticleNet.IdentLettreTypeResponsableDeStage, false, xi, AErreur);
    }
    AArticle.NumeroSMSTypeEleve = netabsences::LireAbs(sms, AArticleNet.IdentSMSTypeEleve, false, xi, AErreur);
    AArticle.NumeroSMSTypeResponsable = netabsences::LireAbs(sms, AArticleNet.IdentSMSTypeResponsable, false, xi, AErreur);
    if constexpr (requires { AArticleNet.IdentModifiant; }) {
        AArticle.Modifiant.Genre = AArticleNet.GenreModifiant;
        AArticle.Modifiant.Numero = netabsences::LireAbs(
            netabsences::TableModifiant(this->BaseXi(), AArticleNet.GenreModifiant), AArticleNet.IdentModifiant, false,
            xi, AErreur);
    } else {
        auto* copies = this->BaseXi() ? static_cast<TXiCopieUtilisateur*>(
                                            this->BaseXi()->GetTableFromType(&TXiCopieUtilisateur::Classe()))
                                      : nullptr;
        AArticle.Modifiant = {TypeGenreModifiant::dmUtilisateur, copies ? copies->NumeroCopieUtilisateurCourant() : 0};
    }

    const TGestionConversionGrilleHoraire* conversion =
        this->BaseXi() ? this->BaseXi()->template GetObjet<TGestionConversionGrilleHoraire>() : nullptr;
    if (conversion && !conversion->ConvertirPlaceDebutEtPlaceFin(AArticle.PlaceDebut, AArticle.PlaceFin))
        AErreur = Creer<TErreurAbandonLectureArticle>(true); // no counterpart in the new grid: dropped unreported
}

template <class TNet>
void TNetAbsenceEleve_Base<TNet>::ArticleVersNet(const TypeAbsenceEleve& AArticle, TNet& AArticleNet, uint32_t,
                                                 Ref<IErreur>& AErreur) {
    if constexpr (std::is_same_v<TNet, TypeNetAbsenceEleve>) {
        auto* xi = static_cast<TXiAbsenceEleve*>(this->Table());
        TXiClientServeur_* lettres = xi->Modeles().XiLettreType;
        TXiClientServeur_* sms = xi->Modeles().XiSMSType;
        AArticleNet.Ident = AArticle.Ident;
        AArticleNet.SemaineDebut = AArticle.SemaineDebut;
        AArticleNet.PlaceDebut = AArticle.PlaceDebut;
        AArticleNet.SemaineFin = AArticle.SemaineFin;
        AArticleNet.PlaceFin = AArticle.PlaceFin;
        AArticleNet.IdentEleve = netabsences::EcrireAbs(xi->XiEleve(), AArticle.NumeroEleve, true, xi, AErreur);
        AArticleNet.Reglee = AArticle.Reglee;
        AArticleNet.IdentMotifAbsence = netabsences::EcrireAbs(xi->XiMotif(), AArticle.NumeroMotifAbsence, false, xi, AErreur);
        AArticleNet.IdentLettreTypeEleve = netabsences::EcrireAbs(lettres, AArticle.NumeroLettreTypeEleve, false, xi, AErreur);
        AArticleNet.IdentLettreTypeResponsable =
            netabsences::EcrireAbs(lettres, AArticle.NumeroLettreTypeResponsable, false, xi, AErreur);
        AArticleNet.IdentLettreTypeMaitreDeStage =
            netabsences::EcrireAbs(lettres, AArticle.NumeroLettreTypeMaitreDeStage, false, xi, AErreur);
        AArticleNet.IdentLettreTypeTuteur = netabsences::EcrireAbs(lettres, AArticle.NumeroLettreTypeTuteur, false, xi, AErreur);
        AArticleNet.IdentLettreTypeResponsableDeStage =
            netabsences::EcrireAbs(lettres, AArticle.NumeroLettreTypeResponsableDeStage, false, xi, AErreur);
        AArticleNet.IdentSMSTypeEleve = netabsences::EcrireAbs(sms, AArticle.NumeroSMSTypeEleve, false, xi, AErreur);
        AArticleNet.IdentSMSTypeResponsable =
            netabsences::EcrireAbs(sms, AArticle.NumeroSMSTypeResponsable, false, xi, AErreur);
        AArticleNet.CompteurLettresEnvoyees = AArticle.CompteurLettresEnvoyees;
        AArticleNet.CompteurSMSEnvoyes = AArticle.CompteurSMSEnvoyes;
        AArticleNet.GenreModifiant = AArticle.Modifiant.Genre;
        AArticleNet.IdentModifiant =
            netabsences::EcrireAbs(netabsences::TableModifiant(this->BaseXi(), AArticle.Modifiant.Genre),
                                   AArticle.Modifiant.Numero, false, xi, AErreur);
    } else {
        (void)AArticle, (void)AArticleNet, (void)AErreur;
        RefuserEcritureDispositionAncienne();
    }
}

template class TNetAbsenceEleve_Base<TypeNetAbsenceEleve>;
template class TNetAbsenceEleve_Base<TypeNetAbsenceEleveAvant12_0_1>;
template class TNetAbsenceEleve_Base<TypeNetAbsenceEleveAvant12_0_0>;
template class TNetAbsenceEleve_Base<TypeNetAbsenceEleveAvant10_0_0>;

bool TNetAbsenceEleve::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    auto* xi = static_cast<TXiAbsenceEleve*>(Table());
    AStructure.FNomTable = QStringLiteral("ZVN_ABSENCEETUDIANT");
    AjouterIdent(AStructure);
    AjouterColonne<TStructureChampCardinal>(AStructure, "SEMAINEDEBUT", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "PLACEDEBUT", false);
    auto* semaineFin = AjouterColonne<TStructureChampCardinal>(AStructure, "SEMAINEFIN", false);
    auto* placeFin = AjouterColonne<TStructureChampInteger>(AStructure, "PLACEFIN", false);
    auto* eleve = AjouterReference(AStructure, ATablesDeclarees, "IDENTETUDIANT", "FK_ABSENCEETUDIANTETUDIANT",
                                   TXiEleve::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTMOTIFABS", "FK_ABSENCEETUDIANTMOTIFABS",
                     TXiMotifAbsence::Classe());
    AjouterColonne<TStructureChampBoolean>(AStructure, "REGLEE", false);
    // Without a letter or SMS table the columns stay, without foreign key.
    const auto modele = [&](const char* ANom, const char* AContrainte, TXiClientServeur_* ATable) {
        if (ATable)
            AjouterReference(AStructure, ATablesDeclarees, ANom, AContrainte, ATable->ClassType());
        else
            AjouterColonne<TStructureChampReference>(AStructure, ANom, false);
    };
    TXiClientServeur_* lettres = xi->Modeles().XiLettreType;
    TXiClientServeur_* sms = xi->Modeles().XiSMSType;
    modele("IDENTLETTREETUDIANT", "FK_ABSENCEETUDIANTLETTREETUD", lettres);
    modele("IDENTLETTRERESP", "FK_ABSENCEETUDIANTLETTRERESP", lettres);
    modele("IDENTLETTREMDS", "FK_ABSENCEETUDIANTLETTREMDS", lettres);
    modele("IDENTLETTRETUTEUR", "FK_ABSENCEETUDIANTLETTRETUTEUR", lettres);
    modele("IDENTLETTRERESPSTAGE", "FK_ABSENCEETUDLETTRERESPSTAGE", lettres);
    modele("IDENTSMSETUDIANT", "FK_ABSENCEETUDIANTSMSETUD", sms);
    modele("IDENTSMSRESP", "FK_ABSENCEETUDIANTSMSRESP", sms);
    AjouterColonne<TStructureChampInteger>(AStructure, "NBLETTRESENVOYEES", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "NBSMSENVOYES", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_ABSENCETUDIANT"), {eleve, semaineFin, placeFin}, true});
    return true;
}

void TNetAbsenceEleve::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& a = *static_cast<const TypeNetAbsenceEleve*>(AArticleNet);
    Remplir(AChamps, "IDENT", a.Ident);
    Remplir(AChamps, "SEMAINEDEBUT", a.SemaineDebut);
    Remplir(AChamps, "PLACEDEBUT", a.PlaceDebut);
    Remplir(AChamps, "SEMAINEFIN", a.SemaineFin);
    Remplir(AChamps, "PLACEFIN", a.PlaceFin);
    Remplir(AChamps, "IDENTETUDIANT", a.IdentEleve);
    Remplir(AChamps, "IDENTMOTIFABS", a.IdentMotifAbsence);
    Remplir(AChamps, "REGLEE", a.Reglee);
    Remplir(AChamps, "IDENTLETTREETUDIANT", a.IdentLettreTypeEleve);
    Remplir(AChamps, "IDENTLETTRERESP", a.IdentLettreTypeResponsable);
    Remplir(AChamps, "IDENTLETTREMDS", a.IdentLettreTypeMaitreDeStage);
    Remplir(AChamps, "IDENTLETTRETUTEUR", a.IdentLettreTypeTuteur);
    Remplir(AChamps, "IDENTLETTRERESPSTAGE", a.IdentLettreTypeResponsableDeStage);
    Remplir(AChamps, "IDENTSMSETUDIANT", a.IdentSMSTypeEleve);
    Remplir(AChamps, "IDENTSMSRESP", a.IdentSMSTypeResponsable);
    Remplir(AChamps, "NBLETTRESENVOYEES", a.CompteurLettresEnvoyees);
    Remplir(AChamps, "NBSMSENVOYES", a.CompteurSMSEnvoyes);
}

// ---- Roll calls

void TNetAppel::NetVersArticle(const TypeNetAppel& AArticleNet, TypeAppel& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiAppel*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroCours = netabsences::LireAbs(xi->XiCours(), AArticleNet.IdentCours, true, xi, AErreur);
    AArticle.Semaine = AArticleNet.Semaine;
}

void TNetAppel::ArticleVersNet(const TypeAppel& AArticle, TypeNetAppel& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiAppel*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentCours = netabsences::EcrireAbs(xi->XiCours(), AArticle.NumeroCours, true, xi, AErreur);
    AArticleNet.Semaine = AArticle.Semaine;
}

bool TNetAppel::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_APPEL");
    AjouterIdent(AStructure);
    auto* semaine = AjouterColonne<TStructureChampCardinal>(AStructure, "SEMAINE", true);
    auto* cours = AjouterReference(AStructure, ATablesDeclarees, "IDENTCOURS", "FK_APPELCOURS", TXiCours::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_APPEL"), {semaine, cours}, true});
    return true;
}

void TNetAppel::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& a = *static_cast<const TypeNetAppel*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", a.Ident);
    colonnessql::Remplir(AChamps, "SEMAINE", a.Semaine);
    colonnessql::Remplir(AChamps, "IDENTCOURS", a.IdentCours);
}

// ---- Reasons

void TNetMotifAbsence::NetVersArticle(const TypeNetMotifAbsence& AArticleNet, TypeMotifAbsence& AArticle, bool,
                                      Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiMotifAbsence*>(Table());
    TXiClientServeur_* lettres = xi->Modeles().XiLettreType;
    TXiClientServeur_* sms = xi->Modeles().XiSMSType;
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Couleur = AArticleNet.Couleur;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.EstJustifie = AArticleNet.EstJustifie;
    AArticle.EstParDefaut = AArticleNet.EstParDefaut;
    AArticle.LettreTypeEleve = netabsences::LireAbs(lettres, AArticleNet.IdentLettreTypeEleve, false, xi, AErreur);
    AArticle.LettreTypeResponsable = netabsences::LireAbs(lettres, AArticleNet.IdentLettreTypeResponsable, false, xi, AErreur);
    AArticle.SMSTypeEleve = netabsences::LireAbs(sms, AArticleNet.IdentSMSTypeEleve, false, xi, AErreur);
    AArticle.SMSTypeResponsable = netabsences::LireAbs(sms, AArticleNet.IdentSMSTypeResponsable, false, xi, AErreur);
}

void TNetMotifAbsence::ArticleVersNet(const TypeMotifAbsence& AArticle, TypeNetMotifAbsence& AArticleNet, uint32_t,
                                      Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiMotifAbsence*>(Table());
    TXiClientServeur_* lettres = xi->Modeles().XiLettreType;
    TXiClientServeur_* sms = xi->Modeles().XiSMSType;
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Couleur = AArticle.Couleur;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.EstParDefaut = AArticle.EstParDefaut;
    AArticleNet.EstJustifie = AArticle.EstJustifie;
    AArticleNet.IdentLettreTypeEleve = netabsences::EcrireAbs(lettres, AArticle.LettreTypeEleve, false, xi, AErreur);
    AArticleNet.IdentLettreTypeResponsable =
        netabsences::EcrireAbs(lettres, AArticle.LettreTypeResponsable, false, xi, AErreur);
    AArticleNet.IdentSMSTypeEleve = netabsences::EcrireAbs(sms, AArticle.SMSTypeEleve, false, xi, AErreur);
    AArticleNet.IdentSMSTypeResponsable = netabsences::EcrireAbs(sms, AArticle.SMSTypeResponsable, false, xi, AErreur);
}

bool TNetMotifAbsence::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    auto* xi = static_cast<TXiMotifAbsence*>(Table());
    AStructure.FNomTable = QStringLiteral("ZVN_MOTIFABSENCE");
    AjouterIdent(AStructure);
    AjouterColonne<TStructureChampCouleur>(AStructure, "COULEUR", false);
    auto* libelle = AjouterChaine(AStructure, "LIBELLE", 255);
    AjouterColonne<TStructureChampBoolean>(AStructure, "ESTPARDEFAUT", false);
    AjouterColonne<TStructureChampBoolean>(AStructure, "ESTJUSTIFIE", false);
    const auto modele = [&](const char* ANom, const char* AContrainte, TXiClientServeur_* ATable) {
        if (ATable)
            AjouterReference(AStructure, ATablesDeclarees, ANom, AContrainte, ATable->ClassType());
        else
            AjouterColonne<TStructureChampReference>(AStructure, ANom, false);
    };
    modele("IDENTLETTRETYPEELEVE", "FK_MOTIFABSENCELETTRETYPEELEVE", xi->Modeles().XiLettreType);
    modele("IDENTLETTRETYPERESPONSABLE", "FK_MOTIFABSENCELETTRETYPERESP", xi->Modeles().XiLettreType);
    modele("IDENTSMSTYPEELEVE", "FK_MOTIFABSENCESMSTYPEELEVE", xi->Modeles().XiSMSType);
    modele("IDENTSMSTYPERESPONSABLE", "FK_MOTIFABSENCESMSTYPERESP", xi->Modeles().XiSMSType);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_MOTIFABSENCE"), {libelle}, true});
    return true;
}

void TNetMotifAbsence::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& m = *static_cast<const TypeNetMotifAbsence*>(AArticleNet);
    Remplir(AChamps, "IDENT", m.Ident);
    Remplir(AChamps, "COULEUR", m.Couleur);
    Remplir(AChamps, "LIBELLE", m.Libelle);
    Remplir(AChamps, "ESTPARDEFAUT", m.EstParDefaut);
    Remplir(AChamps, "ESTJUSTIFIE", m.EstJustifie);
    Remplir(AChamps, "IDENTLETTRETYPEELEVE", m.IdentLettreTypeEleve);
    Remplir(AChamps, "IDENTLETTRETYPERESPONSABLE", m.IdentLettreTypeResponsable);
    Remplir(AChamps, "IDENTSMSTYPEELEVE", m.IdentSMSTypeEleve);
    Remplir(AChamps, "IDENTSMSTYPERESPONSABLE", m.IdentSMSTypeResponsable);
}

void TNetMotifAbsenceAvant10_0_1::NetVersArticle(const TypeNetMotifAbsenceAvant10_0_1& AArticleNet,
                                                 TypeMotifAbsence& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiMotifAbsence*>(Table());
    AArticle = TypeMotifAbsence();
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Couleur = AArticleNet.Couleur;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.EstJustifie = AArticleNet.EstJustifie;
    AArticle.EstParDefaut = AArticleNet.EstParDefaut;
    AArticle.LettreTypeEleve = netabsences::LireAbs(xi->Modeles().XiLettreType, AArticleNet.IdentLettreType, false, xi, AErreur);
    AArticle.SMSTypeEleve = netabsences::LireAbs(xi->Modeles().XiSMSType, AArticleNet.IdentSMSType, false, xi, AErreur);
}

// ---- Initial reasons

const std::vector<TypeMotifAbsenceInitial>& MotifsAbsenceInitiaux() {
    using netabsences::Rgb;
    static const std::vector<TypeMotifAbsenceInitial> motifs{
        {u"Motif non encore connu", Rgb(192, 192, 192), false, true},
        {u"Exclusion temporaire", Rgb(255, 0, 0), true, false},
        {u"Maladie avec certificat", Rgb(0, 255, 0), true, false},
        {u"Maladie sans certificat", Rgb(0, 128, 0), true, false},
        {u"Problème de transport", Rgb(0, 0, 255), true, false},
        {u"Raison familiale", Rgb(255, 255, 0), true, false},
        {u"RDV médical extérieur", Rgb(0, 128, 64), true, false},
        {u"RDV administratif", Rgb(255, 128, 0), true, false},
        {u"Sans excuses", Rgb(255, 128, 128), false, false},
        {u"Justifié", Rgb(128, 255, 128), true, false},
        {u"Injustifié", Rgb(255, 128, 128), false, false}};
    return motifs;
}

namespace netabsences {

// The eleven reasons of an empty table, each created unless a reason has its name; a refused
// creation leaves that reason out.
class TGestionnaireArticlesInitiauxMotifAbsence : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxMotifAbsence, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxMotifAbsence(TXiMotifAbsence* AXi) : FXi(AXi) {}
    void CreerArticlesParDefaut(int32_t ANbArticles) override {
        if (ANbArticles != 0 || !FXi)
            return;
        const Ref<IServiceMotifAbsence> service = CreerServiceMotifAbsence(FXi);
        for (const TypeMotifAbsenceInitial& initial : MotifsAbsenceInitiaux()) {
            TypeMotifAbsence motif;
            FXi->InitialiserArticle(motif);
            motif.Libelle = QString::fromUtf16(initial.Libelle);
            motif.Couleur = initial.Couleur;
            motif.EstJustifie = initial.EstJustifie;
            motif.EstParDefaut = initial.EstParDefaut;
            if (FXi->MotifAbsenceDeLibelle(motif.Libelle) != 0)
                continue;
            try {
                uint32_t cree = 0;
                service->CreerSurModele(motif, cree);
            } catch (const Exception&) {
            }
        }
    }

private:
    TXiMotifAbsence* FXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireMotifAbsence(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxMotifAbsence>(
        static_cast<TXiMotifAbsence*>(ABaseXi->GetTableFromType(&TXiMotifAbsence::Classe())));
}

} // namespace netabsences

// ---- Registrations

const TDeclarationNetXi& DeclarationNetAbsenceEleve() {
    static const TDeclarationNetXi declaration{&TXiAbsenceEleve::Classe(),
                                               QStringLiteral(".ABE"),
                                               {8, 0, 0, 0},
                                               FabriqueNetXi<TNetAbsenceEleve>,
                                               {{{10, 0, 0}, FabriqueNetXi<TNetAbsenceEleveAvant10_0_0>},
                                                {{12, 0, 0}, FabriqueNetXi<TNetAbsenceEleveAvant12_0_0>},
                                                {{12, 0, 1}, FabriqueNetXi<TNetAbsenceEleveAvant12_0_1>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetAppel() {
    static const TDeclarationNetXi declaration{&TXiAppel::Classe(), QStringLiteral("APPEL"), {},
                                               FabriqueNetXi<TNetAppel>, {}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetMotifAbsence() {
    static const TDeclarationNetXi declaration{&TXiMotifAbsence::Classe(),
                                               QStringLiteral("MOTIFABSENCE"),
                                               {10, 0, 0, 0},
                                               FabriqueNetXi<TNetMotifAbsence>,
                                               {{{10, 0, 1}, FabriqueNetXi<TNetMotifAbsenceAvant10_0_1>}},
                                               netabsences::CreerGestionnaireMotifAbsence};
    return declaration;
}

} // namespace zv
