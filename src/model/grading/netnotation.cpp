#include "model/grading/netnotation.h"

#include "foundation/errors/erreur.h"
#include "model/grading/creationsnotation.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/basefile/netbase.h"
#include "storage/sql/structuretable.h"
#include "storage/units/convertisseurs.h"

namespace zv {

double CoefficientVersReelSql(uint16_t AMot) {
    return double(AMot >> 8) + double(AMot & 0xFF) / 100.0;
}

double NoteVersReelSql(uint16_t AMot) {
    const int16_t signe = int16_t(AMot);
    if (signe >= -7 && signe <= -1)
        return 0;
    const double valeur = CoefficientVersReelSql(uint16_t(AMot & 0x7FFF));
    return (AMot & 0x8000) ? -valeur : valeur;
}

QString TexteArrondiSql(TypeArrondiNote AArrondi) {
    QString texte;
    LibelleArrondi(AArrondi, texte);
    return texte;
}

namespace netnotation {

TStructureChampCardinal* AjouterIdent(TStructureTable& AStructure, const char* ANomPK) {
    auto* ident = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("IDENT")));
    ident->FNullInterdit = true;
    AStructure.SetContraintePK({QString::fromLatin1(ANomPK), {ident}});
    return ident;
}

TStructureChamp* AjouterReference(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees,
                                  const char* ANom, bool ANullInterdit, const char* ANomContrainte,
                                  const TClasse& AClasseCible) {
    auto* champ = AjouterChamp<TStructureChampReference>(AStructure, ANom, ANullInterdit);
    TStructureTable* cible = nullptr;
    if (TStructureChamp* identCible = ChampIdentDeclare(ATablesDeclarees, AClasseCible, cible))
        AStructure.AjouterContrainteFK({QString::fromLatin1(ANomContrainte), champ, cible, identCible});
    return champ;
}

// The owner's number (reading) or identifier (writing), optional; 0 for a table without owners.
uint32_t Proprietaire(const TXiClientServeur_* AXi, TXiCopieUtilisateur* ACopies, uint32_t AValeur, bool ALecture,
                      Ref<IErreur>& AErreur) {
    if (!ACopies)
        return 0;
    return ALecture ? IdentVersNumero(ACopies, AValeur, false, AXi, AErreur)
                    : NumeroVersIdent(ACopies, AValeur, false, AXi, AErreur);
}

} // namespace netnotation


// ---- Calendars

void TNetCalendrierNotation::NetVersArticle(const TypeNetCalendrierNotation& AArticleNet, TypeCalendrierNotation& AArticle,
                                            bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiCalendrierNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.Proprietaire = netnotation::Proprietaire(xi, xi->Copies(), AArticleNet.IdentProprietaire, true, AErreur);
}

void TNetCalendrierNotation::ArticleVersNet(const TypeCalendrierNotation& AArticle, TypeNetCalendrierNotation& AArticleNet,
                                            uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiCalendrierNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.IdentProprietaire = netnotation::Proprietaire(xi, xi->Copies(), AArticle.Proprietaire, false, AErreur);
}

void TNetCalendrierNotationAvant12_0_0::NetVersArticle(const TypeNetCalendrierNotationAvant12_0_0& AArticleNet,
                                                       TypeCalendrierNotation& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.Proprietaire = 0;
}

bool TNetCalendrierNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_CALENDRIERNOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_CALENDRIERNOT");
    auto* libelle = netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "LIBELLE", false, 30);
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTPROPRIETAIRE", false, "FK_CALNOTCOPIEUTILISATEUR",
                                  TXiCopieUtilisateur::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_CALENDRIERNOT"), {libelle}, true});
    return true;
}

void TNetCalendrierNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& c = *static_cast<const TypeNetCalendrierNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", c.Ident);
    netnotation::Remplir(AChamps, "LIBELLE", c.Libelle);
    netnotation::Remplir(AChamps, "IDENTPROPRIETAIRE", c.IdentProprietaire);
}

// ---- Periods

namespace netnotation {

// Everything but the owner.
template <class TNet>
void PeriodeVersArticle(const TXiPeriodeNotation* AXi, const TNet& AArticleNet, TypePeriodeNotation& AArticle,
                        Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.DateDebut = AArticleNet.DateDebut;
    AArticle.DateFin = AArticleNet.DateFin;
    AArticle.Couleur = AArticleNet.Couleur;
    AArticle.NumeroCalendrierNotation =
        IdentVersNumero(AXi->XiCalendriers(), AArticleNet.IdentCalendrierNotation, false, AXi, AErreur);
}

} // namespace netnotation

void TNetPeriodeNotation::NetVersArticle(const TypeNetPeriodeNotation& AArticleNet, TypePeriodeNotation& AArticle, bool,
                                         Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiPeriodeNotation>(this);
    netnotation::PeriodeVersArticle(xi, AArticleNet, AArticle, AErreur);
    AArticle.Abrev = AArticleNet.Abrev;
    // A period of a calendar belongs to the calendar's owner.
    if (const TypeCalendrierNotation* calendrier =
            xi->XiCalendriers()->ArticleDeNumero(AArticle.NumeroCalendrierNotation, cAbsentNil))
        AArticle.Proprietaire = calendrier->Proprietaire;
    else
        AArticle.Proprietaire = netnotation::Proprietaire(xi, xi->XiCopies(), AArticleNet.IdentProprietaire, true, AErreur);
}

void TNetPeriodeNotation::ArticleVersNet(const TypePeriodeNotation& AArticle, TypeNetPeriodeNotation& AArticleNet,
                                         uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiPeriodeNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.IdentCalendrierNotation =
        NumeroVersIdent(xi->XiCalendriers(), AArticle.NumeroCalendrierNotation, false, xi, AErreur);
    AArticleNet.DateDebut = AArticle.DateDebut;
    AArticleNet.DateFin = AArticle.DateFin;
    AArticleNet.IdentProprietaire = netnotation::Proprietaire(xi, xi->XiCopies(), AArticle.Proprietaire, false, AErreur);
    AArticleNet.Couleur = AArticle.Couleur;
    AArticleNet.Abrev = AArticle.Abrev;
}

void TNetPeriodeNotationAvant12_0_0::NetVersArticle(const TypeNetPeriodeNotation& AArticleNet,
                                                    TypePeriodeNotation& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiPeriodeNotation>(this);
    netnotation::PeriodeVersArticle(xi, AArticleNet, AArticle, AErreur);
    AArticle.Abrev = AArticleNet.Abrev;
    AArticle.Proprietaire = netnotation::Proprietaire(xi, xi->XiCopies(), AArticleNet.IdentProprietaire, true, AErreur);
}

void TNetPeriodeNotationAvant11_0_4::NetVersArticle(const TypeNetPeriodeNotationAvant11_0_4& AArticleNet,
                                                    TypePeriodeNotation& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiPeriodeNotation>(this);
    netnotation::PeriodeVersArticle(xi, AArticleNet, AArticle, AErreur);
    AArticle.Proprietaire = netnotation::Proprietaire(xi, xi->XiCopies(), AArticleNet.IdentProprietaire, true, AErreur);
    AArticle.Abrev = TXiPeriodeNotation::AbreviationParDefaut(AArticle.Libelle);
}

bool TNetPeriodeNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PERIODENOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_PERIODENOTATION");
    auto* libelle = netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "LIBELLE", false, 32);
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTCALENDRIERNOTATION", false,
                                  "FK_PERIODECALENDRIERNOTATION", TXiCalendrierNotation::Classe());
    netnotation::AjouterChamp<TStructureChampDate>(AStructure, "DATEDEBUT", false);
    netnotation::AjouterChamp<TStructureChampDate>(AStructure, "DATEFIN", false);
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTPROPRIETAIRE", false,
                                  "FK_PERIODENOTCOPIEUTILISATEUR", TXiCopieUtilisateur::Classe());
    netnotation::AjouterChamp<TStructureChampCouleur>(AStructure, "COULEUR", false);
    netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "ABREV", false, 5);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PERIODENOTATIONLIBELLE"), {libelle}, true});
    return true;
}

void TNetPeriodeNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& p = *static_cast<const TypeNetPeriodeNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", p.Ident);
    netnotation::Remplir(AChamps, "LIBELLE", p.Libelle);
    netnotation::Remplir(AChamps, "IDENTCALENDRIERNOTATION", p.IdentCalendrierNotation);
    netnotation::Remplir(AChamps, "DATEDEBUT", p.DateDebut.Valeur);
    netnotation::Remplir(AChamps, "DATEFIN", p.DateFin.Valeur);
    netnotation::Remplir(AChamps, "IDENTPROPRIETAIRE", p.IdentProprietaire);
    netnotation::Remplir(AChamps, "COULEUR", int32_t(p.Couleur));
    netnotation::Remplir(AChamps, "ABREV", p.Abrev);
}

// ---- Kinds of grading

void TNetGenreNotation::NetVersArticle(const TypeNetGenreNotation& AArticleNet, TypeGenreNotation& AArticle, bool,
                                       Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.Abreviation = AArticleNet.Abreviation;
    AArticle.Couleur = AArticleNet.Couleur;
}

void TNetGenreNotation::ArticleVersNet(const TypeGenreNotation& AArticle, TypeNetGenreNotation& AArticleNet, uint32_t,
                                       Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.Abreviation = AArticle.Abreviation;
    AArticleNet.Couleur = AArticle.Couleur;
}

bool TNetGenreNotation::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_GENRENOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_GENRENOTATION");
    auto* libelle = netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "LIBELLE", true, 80);
    netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "ABREVIATION", false, 30);
    netnotation::AjouterChamp<TStructureChampCouleur>(AStructure, "COULEUR", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_GENRENOTATIONLIB"), {libelle}, true});
    return true;
}

void TNetGenreNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& g = *static_cast<const TypeNetGenreNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", g.Ident);
    netnotation::Remplir(AChamps, "LIBELLE", g.Libelle);
    netnotation::Remplir(AChamps, "ABREVIATION", g.Abreviation);
    netnotation::Remplir(AChamps, "COULEUR", int32_t(g.Couleur));
}

// ---- Modules

void TNetModuleNotation::NetVersArticle(const TypeNetModuleNotation& AArticleNet, TypeModuleNotation& AArticle, bool,
                                        Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiModuleNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.NumeroRessource =
        IdentVersNumero(xi->Ressources()->XiRessources(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.Coefficient = AArticleNet.Coefficient;
    AArticle.Ordre = AArticleNet.Ordre;
    AArticle.NombrePointsECTS = AArticleNet.NombrePointsECTS;
    AArticle.MoyenneSeuilECTS = AArticleNet.MoyenneSeuilECTS;
}

void TNetModuleNotation::ArticleVersNet(const TypeModuleNotation& AArticle, TypeNetModuleNotation& AArticleNet, uint32_t,
                                        Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiModuleNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.IdentRessource =
        NumeroVersIdent(xi->Ressources()->XiRessources(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.Coefficient = AArticle.Coefficient;
    AArticleNet.Ordre = AArticle.Ordre;
    AArticleNet.NombrePointsECTS = AArticle.NombrePointsECTS;
    AArticleNet.MoyenneSeuilECTS = AArticle.MoyenneSeuilECTS;
}

bool TNetModuleNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_MODULENOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_MODULENOTATION");
    auto* libelle = netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "LIBELLE", false, 30);
    auto* ressource =
        netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", false, "FK_MODULENOTATIONRESSOURCE",
                                      *netnotation::Xi<TXiModuleNotation>(this)->Ressources()->XiRessources()->ClasseTable());
    netnotation::AjouterChamp<TStructureChampInteger>(AStructure, "COEFFICIENT", false);
    netnotation::AjouterChamp<TStructureChampCardinal>(AStructure, "ORDRE", false);
    netnotation::AjouterChamp<TStructureChampInteger>(AStructure, "NOMBREPOINTSECTS", false);
    netnotation::AjouterChamp<TStructureChampDouble>(AStructure, "MOYENNESEUILECTS", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_MODULENOTATION"), {libelle, ressource}, true});
    return true;
}

void TNetModuleNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& m = *static_cast<const TypeNetModuleNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", m.Ident);
    netnotation::Remplir(AChamps, "LIBELLE", m.Libelle);
    netnotation::Remplir(AChamps, "IDENTRESSOURCE", m.IdentRessource);
    netnotation::Remplir(AChamps, "COEFFICIENT", int32_t(m.Coefficient));
    netnotation::Remplir(AChamps, "ORDRE", m.Ordre);
    netnotation::Remplir(AChamps, "NOMBREPOINTSECTS", m.NombrePointsECTS);
    netnotation::Remplir(AChamps, "MOYENNESEUILECTS", NoteVersReelSql(m.MoyenneSeuilECTS));
}

// ---- Modules in a period

void TNetRelationPeriodeNotationModuleNotation::NetVersArticle(const TypeNetRelationPeriodeNotationModuleNotation& AArticleNet,
                                                               TypeRelationPeriodeNotationModuleNotation& AArticle, bool,
                                                               Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationPeriodeNotationModuleNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.ArrondiEleve = AArticleNet.ArrondiEleve;
    AArticle.ArrondiGeneral = AArticleNet.ArrondiGeneral;
    AArticle.NumeroModuleNotation = IdentVersNumero(xi->XiModules(), AArticleNet.IdentModuleNotation, false, xi, AErreur);
    AArticle.NumeroPeriodeNotation = IdentVersNumero(xi->XiPeriodes(), AArticleNet.IdentPeriodeNotation, false, xi, AErreur);
    AArticle.NumeroCalendrierNotation = xi->XiPeriodes()->CalendrierNotationDePeriode(AArticle.NumeroPeriodeNotation);
}

void TNetRelationPeriodeNotationModuleNotation::ArticleVersNet(const TypeRelationPeriodeNotationModuleNotation& AArticle,
                                                               TypeNetRelationPeriodeNotationModuleNotation& AArticleNet,
                                                               uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationPeriodeNotationModuleNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.ArrondiEleve = AArticle.ArrondiEleve;
    AArticleNet.ArrondiGeneral = AArticle.ArrondiGeneral;
    AArticleNet.IdentModuleNotation = NumeroVersIdent(xi->XiModules(), AArticle.NumeroModuleNotation, false, xi, AErreur);
    AArticleNet.IdentPeriodeNotation = NumeroVersIdent(xi->XiPeriodes(), AArticle.NumeroPeriodeNotation, false, xi, AErreur);
}

bool TNetRelationPeriodeNotationModuleNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                                  TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_REL_PERIODENOTATIONMODULENOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_REL_PERIODEMODULENOT");
    auto* module = netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTMODULENOTATION", true,
                                                 "FK_REL_PERIODEMODULENOT", TXiModuleNotation::Classe());
    auto* periode = netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTPERIODENOTATION", true,
                                                  "FK_REL_PERIODEMODULENOTATION", TXiPeriodeNotation::Classe());
    netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "ARRONDIELEVE", false, 50);
    netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "ARRONDIGENERAL", false, 50);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REL_PERIODEMODULENOT"), {module, periode}, true});
    return true;
}

void TNetRelationPeriodeNotationModuleNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps,
                                                               const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationPeriodeNotationModuleNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", r.Ident);
    netnotation::Remplir(AChamps, "IDENTMODULENOTATION", r.IdentModuleNotation);
    netnotation::Remplir(AChamps, "IDENTPERIODENOTATION", r.IdentPeriodeNotation);
    netnotation::Remplir(AChamps, "ARRONDIELEVE", TexteArrondiSql(r.ArrondiEleve));
    netnotation::Remplir(AChamps, "ARRONDIGENERAL", TexteArrondiSql(r.ArrondiGeneral));
}

// ---- Services in a period

namespace netnotation {

template <class TNet>
void PeriodeServiceVersArticle(TXiRelationPeriodeNotationServiceNotation* AXi, const TNet& AArticleNet,
                               TypeRelationPeriodeNotationServiceNotation& AArticle, Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.PeriodeActive = AArticleNet.PeriodeActive;
    AArticle.MoyenneParSousMatiere = AArticleNet.MoyenneParSousMatiere;
    AArticle.AvecBonus = AArticleNet.AvecBonus;
    AArticle.CoefficientService = AArticleNet.CoefficientService;
    AArticle.CoefficientNoteBasse = AArticleNet.CoefficientNoteBasse;
    AArticle.CoefficientNoteHaute = AArticleNet.CoefficientNoteHaute;
    AArticle.Arrondi = AArticleNet.Arrondi;
    AArticle.ArrondiMoyClasseGroupe = AArticleNet.ArrondiMoyClasseGroupe;
    AArticle.NumeroServiceNotation = IdentVersNumero(AXi->XiServices(), AArticleNet.IdentServiceNotation, true, AXi, AErreur);
    AArticle.NumeroPeriodeNotation = IdentVersNumero(AXi->XiPeriodes(), AArticleNet.IdentPeriodeNotation, false, AXi, AErreur);
    AArticle.NumeroCalendrierNotation = AXi->XiPeriodes()->CalendrierNotationDePeriode(AArticle.NumeroPeriodeNotation);
}

} // namespace netnotation

void TNetRelationPeriodeNotationServiceNotation::NetVersArticle(
    const TypeNetRelationPeriodeNotationServiceNotation& AArticleNet, TypeRelationPeriodeNotationServiceNotation& AArticle,
    bool, Ref<IErreur>& AErreur) {
    netnotation::PeriodeServiceVersArticle(netnotation::Xi<TXiRelationPeriodeNotationServiceNotation>(this), AArticleNet, AArticle,
                                           AErreur);
}

void TNetRelationPeriodeNotationServiceNotationAvant12_0_0::NetVersArticle(
    const TypeNetRelationPeriodeNotationServiceNotationAvant12_0_0& AArticleNet,
    TypeRelationPeriodeNotationServiceNotation& AArticle, bool, Ref<IErreur>& AErreur) {
    netnotation::PeriodeServiceVersArticle(netnotation::Xi<TXiRelationPeriodeNotationServiceNotation>(this), AArticleNet, AArticle,
                                           AErreur);
}

void TNetRelationPeriodeNotationServiceNotation::ArticleVersNet(const TypeRelationPeriodeNotationServiceNotation& AArticle,
                                                                TypeNetRelationPeriodeNotationServiceNotation& AArticleNet,
                                                                uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationPeriodeNotationServiceNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentServiceNotation = NumeroVersIdent(xi->XiServices(), AArticle.NumeroServiceNotation, true, xi, AErreur);
    AArticleNet.IdentPeriodeNotation = NumeroVersIdent(xi->XiPeriodes(), AArticle.NumeroPeriodeNotation, false, xi, AErreur);
    AArticleNet.PeriodeActive = AArticle.PeriodeActive;
    AArticleNet.MoyenneParSousMatiere = AArticle.MoyenneParSousMatiere;
    AArticleNet.AvecBonus = AArticle.AvecBonus;
    AArticleNet.CoefficientService = AArticle.CoefficientService;
    AArticleNet.CoefficientNoteBasse = AArticle.CoefficientNoteBasse;
    AArticleNet.CoefficientNoteHaute = AArticle.CoefficientNoteHaute;
    AArticleNet.Arrondi = AArticle.Arrondi;
    AArticleNet.ArrondiMoyClasseGroupe = AArticle.ArrondiMoyClasseGroupe;
}

bool TNetRelationPeriodeNotationServiceNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                                   TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_REL_PERIODENOTATIONSERVICENOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_REL_PERIODESERVICENOTE");
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTSERVICENOTATION", true,
                                  "FK_REL_PERIODESERVICESERVICE", TXiServiceNotation::Classe());
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTPERIODENOTATION", false,
                                  "FK_REL_PERIODESERVICEPERIODE", TXiPeriodeNotation::Classe());
    for (const char* nom : {"PERIODEACTIVE", "MOYENNESOUSMATIERE", "AVECBONUS"})
        netnotation::AjouterChamp<TStructureChampBoolean>(AStructure, nom, false);
    for (const char* nom : {"COEFFSERVICE", "COEFFNOTEBASSE", "COEFFNOTEHAUTE"})
        netnotation::AjouterChamp<TStructureChampDouble>(AStructure, nom, false);
    netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "ARRONDI", false, 50);
    netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "ARRONDIMOYCLASSE", false, 50);
    return true;
}

void TNetRelationPeriodeNotationServiceNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps,
                                                                const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationPeriodeNotationServiceNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", r.Ident);
    netnotation::Remplir(AChamps, "IDENTSERVICENOTATION", r.IdentServiceNotation);
    netnotation::Remplir(AChamps, "IDENTPERIODENOTATION", r.IdentPeriodeNotation);
    netnotation::Remplir(AChamps, "PERIODEACTIVE", r.PeriodeActive);
    netnotation::Remplir(AChamps, "MOYENNESOUSMATIERE", r.MoyenneParSousMatiere);
    netnotation::Remplir(AChamps, "AVECBONUS", r.AvecBonus);
    netnotation::Remplir(AChamps, "COEFFSERVICE", CoefficientVersReelSql(r.CoefficientService));
    netnotation::Remplir(AChamps, "COEFFNOTEBASSE", CoefficientVersReelSql(r.CoefficientNoteBasse));
    netnotation::Remplir(AChamps, "COEFFNOTEHAUTE", CoefficientVersReelSql(r.CoefficientNoteHaute));
    netnotation::Remplir(AChamps, "ARRONDI", TexteArrondiSql(r.Arrondi));
    netnotation::Remplir(AChamps, "ARRONDIMOYCLASSE", TexteArrondiSql(r.ArrondiMoyClasseGroupe));
}

// ---- Services

void TNetServiceNotation::NetVersArticle(const TypeNetServiceNotation& AArticleNet, TypeServiceNotation& AArticle, bool,
                                         Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiServiceNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroMatiere = IdentVersNumero(xi->Matieres()->XiMatieres(), AArticleNet.IdentMatiere, true, xi, AErreur);
    AArticle.Facultatif = AArticleNet.Facultatif;
    AArticle.AvecParamParDefaut = AArticleNet.AvecParamParDefaut;
    AArticle.OptionsBulletin = AArticleNet.OptionsBulletin;
    AArticle.MoyenneEliminatoireECTS = AArticleNet.MoyenneEliminatoireECTS;
    AArticle.NombrePointsECTS = AArticleNet.NombrePointsECTS;
    AArticle.MoyenneSeuilECTS = AArticleNet.MoyenneSeuilECTS;
}

void TNetServiceNotation::ArticleVersNet(const TypeServiceNotation& AArticle, TypeNetServiceNotation& AArticleNet,
                                         uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiServiceNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentMatiere = NumeroVersIdent(xi->Matieres()->XiMatieres(), AArticle.NumeroMatiere, true, xi, AErreur);
    AArticleNet.Facultatif = AArticle.Facultatif;
    AArticleNet.AvecParamParDefaut = AArticle.AvecParamParDefaut;
    AArticleNet.OptionsBulletin = AArticle.OptionsBulletin;
    AArticleNet.MoyenneEliminatoireECTS = AArticle.MoyenneEliminatoireECTS;
    AArticleNet.NombrePointsECTS = AArticle.NombrePointsECTS;
    AArticleNet.MoyenneSeuilECTS = AArticle.MoyenneSeuilECTS;
}

void TNetServiceNotationAvant12_0_0::NetVersArticle(const TypeNetServiceNotationAvant12_0_0& AArticleNet,
                                                    TypeServiceNotation& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiServiceNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroMatiere = IdentVersNumero(xi->Matieres()->XiMatieres(), AArticleNet.IdentMatiere, true, xi, AErreur);
    AArticle.Facultatif = AArticleNet.Facultatif;
    AArticle.AvecParamParDefaut = false;
    AArticle.OptionsBulletin = AArticleNet.OptionsBulletin;
    AArticle.MoyenneEliminatoireECTS = AArticleNet.MoyenneEliminatoireECTS;
    AArticle.NombrePointsECTS = 0;
    AArticle.MoyenneSeuilECTS = MoitieDuBareme(xi->Parametres());
}

bool TNetServiceNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_SERVICENOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_SERVICENOTATION");
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTMATIERE", true, "FK_SERVICENOTATIONMATIERE",
                                  *netnotation::Xi<TXiServiceNotation>(this)->Matieres()->XiMatieres()->ClasseTable());
    netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "GENRESERVICE", false, 15);
    netnotation::AjouterChamp<TStructureChampBoolean>(AStructure, "FACULTATIF", false);
    netnotation::AjouterChamp<TStructureChampBoolean>(AStructure, "AVECPARAMPARDEFAUT", false);
    netnotation::AjouterChamp<TStructureChampReference>(AStructure, "IDENTPERE", false);
    for (const char* nom : {"OPT_SOUSSERVICE", "OPT_MOYENNESSOUSSERV", "OPT_MOYENNEMATIERE", "OPT_APPRECIATIONSOUSSERV",
                            "OPT_PROFSERV", "OPT_PROFSOUSSERV", "OPT_MATIERESOUSSERV"})
        netnotation::AjouterChamp<TStructureChampBoolean>(AStructure, nom, false);
    return true;
}

void TNetServiceNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& s = *static_cast<const TypeNetServiceNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", s.Ident);
    netnotation::Remplir(AChamps, "IDENTMATIERE", s.IdentMatiere);
    netnotation::Remplir(AChamps, "FACULTATIF", s.Facultatif);
    netnotation::Remplir(AChamps, "AVECPARAMPARDEFAUT", s.AvecParamParDefaut);
    const auto& o = s.OptionsBulletin;
    netnotation::Remplir(AChamps, "OPT_SOUSSERVICE", o.AfficherSousServices);
    netnotation::Remplir(AChamps, "OPT_MOYENNESSOUSSERV", o.AfficherMoyennesSousServices);
    netnotation::Remplir(AChamps, "OPT_MOYENNEMATIERE", o.AfficherMoyenneMatiere);
    netnotation::Remplir(AChamps, "OPT_APPRECIATIONSOUSSERV", o.AppreciationParSousService);
    netnotation::Remplir(AChamps, "OPT_PROFSERV", o.AfficherProfService);
    netnotation::Remplir(AChamps, "OPT_PROFSOUSSERV", o.AfficherProfsSousServices);
    netnotation::Remplir(AChamps, "OPT_MATIERESOUSSERV", o.AfficherMatieresSousServices);
}

// ---- Tree of services

void TNetRelationServiceNotation::NetVersArticle(const TypeNetRelationServiceNotation& AArticleNet,
                                                 TypeRelationServicesNotation& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationServicesNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroPere = IdentVersNumero(xi->XiServices(), AArticleNet.IdentPere, true, xi, AErreur);
    AArticle.NumeroFils = IdentVersNumero(xi->XiServices(), AArticleNet.IdentFils, true, xi, AErreur);
}

void TNetRelationServiceNotation::ArticleVersNet(const TypeRelationServicesNotation& AArticle,
                                                 TypeNetRelationServiceNotation& AArticleNet, uint32_t,
                                                 Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationServicesNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentPere = NumeroVersIdent(xi->XiServices(), AArticle.NumeroPere, true, xi, AErreur);
    AArticleNet.IdentFils = NumeroVersIdent(xi->XiServices(), AArticle.NumeroFils, true, xi, AErreur);
}

bool TNetRelationServiceNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_REL_ServiceNotation");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_REL_ServiceNotation");
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTPERE", true, "FK_REL_ServiceNotPere",
                                  TXiServiceNotation::Classe());
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTFILS", true, "FK_REL_ServiceNotFils",
                                  TXiServiceNotation::Classe());
    return true;
}

void TNetRelationServiceNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationServiceNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", r.Ident);
    netnotation::Remplir(AChamps, "IDENTPERE", r.IdentPere);
    netnotation::Remplir(AChamps, "IDENTFILS", r.IdentFils);
}

// ---- Resources of a service

void TNetRelationRessourceServiceNotation::NetVersArticle(const TypeNetRelationRessourceServiceNotation& AArticleNet,
                                                          TypeRelationRessourceServiceNotation& AArticle, bool,
                                                          Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationRessourceServiceNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroServiceNotation = IdentVersNumero(xi->XiServices(), AArticleNet.IdentServiceNotation, true, xi, AErreur);
    AArticle.NumeroRessource = IdentVersNumero(xi->Ressources()->XiRessources(), AArticleNet.IdentRessource, true, xi, AErreur);
}

void TNetRelationRessourceServiceNotationAvant12_0_0::NetVersArticle(
    const TypeNetRelationRessourceServiceNotationAvant12_0_0& AArticleNet, TypeRelationRessourceServiceNotation& AArticle,
    bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationRessourceServiceNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroServiceNotation = IdentVersNumero(xi->XiServices(), AArticleNet.IdentServiceNotation, true, xi, AErreur);
    AArticle.NumeroRessource = IdentVersNumero(xi->Ressources()->XiRessources(), AArticleNet.IdentRessource, true, xi, AErreur);
}

void TNetRelationRessourceServiceNotation::ArticleVersNet(const TypeRelationRessourceServiceNotation& AArticle,
                                                          TypeNetRelationRessourceServiceNotation& AArticleNet, uint32_t,
                                                          Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationRessourceServiceNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentServiceNotation = NumeroVersIdent(xi->XiServices(), AArticle.NumeroServiceNotation, true, xi, AErreur);
    AArticleNet.IdentRessource = NumeroVersIdent(xi->Ressources()->XiRessources(), AArticle.NumeroRessource, true, xi, AErreur);
}

bool TNetRelationRessourceServiceNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                             TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_REL_RESSOURCESERVICENOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_REL_RESSOURCESERVICENOT");
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTSERVICENOTATION", true, "FK_REL_RESSERVNOTSERVICE",
                                  TXiServiceNotation::Classe());
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", true, "FK_REL_RESSERVNOTRESSOURCE",
                                  *netnotation::Xi<TXiRelationRessourceServiceNotation>(this)->Ressources()->XiRessources()->ClasseTable());
    netnotation::AjouterChamp<TStructureChampBoolean>(AStructure, "ESTCOORDINATEUR", false);
    return true;
}

void TNetRelationRessourceServiceNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationRessourceServiceNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", r.Ident);
    netnotation::Remplir(AChamps, "IDENTSERVICENOTATION", r.IdentServiceNotation);
    netnotation::Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
}

// ---- Kinds of a service

void TNetRelationServiceNotationGenreNotation::NetVersArticle(const TypeNetRelationServiceNotationGenreNotation& AArticleNet,
                                                              TypeRelationServiceNotationGenreNotation& AArticle, bool,
                                                              Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationServiceNotationGenreNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroServiceNotation = IdentVersNumero(xi->XiServices(), AArticleNet.IdentServiceNotation, true, xi, AErreur);
    AArticle.NumeroGenreNotation = IdentVersNumero(xi->XiGenres(), AArticleNet.IdentGenreNotation, true, xi, AErreur);
    AArticle.Coefficient = AArticleNet.Coefficient;
    AArticle.Defaut = AArticleNet.Defaut;
}

void TNetRelationServiceNotationGenreNotation::ArticleVersNet(const TypeRelationServiceNotationGenreNotation& AArticle,
                                                              TypeNetRelationServiceNotationGenreNotation& AArticleNet,
                                                              uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationServiceNotationGenreNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentServiceNotation = NumeroVersIdent(xi->XiServices(), AArticle.NumeroServiceNotation, true, xi, AErreur);
    AArticleNet.IdentGenreNotation = NumeroVersIdent(xi->XiGenres(), AArticle.NumeroGenreNotation, true, xi, AErreur);
    AArticleNet.Coefficient = AArticle.Coefficient;
    AArticleNet.Defaut = AArticle.Defaut;
}

// ---- Services in a module

void TNetRelationServiceNotationModuleNotation::NetVersArticle(const TypeNetRelationServiceNotationModuleNotation& AArticleNet,
                                                               TypeRelationServiceNotationModuleNotation& AArticle, bool,
                                                               Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationServiceNotationModuleNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroServiceNotation = IdentVersNumero(xi->XiServices(), AArticleNet.IdentServiceNotation, true, xi, AErreur);
    AArticle.NumeroModuleNotation = IdentVersNumero(xi->XiModules(), AArticleNet.IdentModuleNotation, true, xi, AErreur);
    AArticle.NumeroServicePere = IdentVersNumero(xi->XiServices(), AArticleNet.IdentServicePere, false, xi, AErreur);
    AArticle.Ordre = AArticleNet.Ordre;
}

void TNetRelationServiceNotationModuleNotation::ArticleVersNet(const TypeRelationServiceNotationModuleNotation& AArticle,
                                                               TypeNetRelationServiceNotationModuleNotation& AArticleNet,
                                                               uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationServiceNotationModuleNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentServiceNotation = NumeroVersIdent(xi->XiServices(), AArticle.NumeroServiceNotation, true, xi, AErreur);
    AArticleNet.IdentModuleNotation = NumeroVersIdent(xi->XiModules(), AArticle.NumeroModuleNotation, true, xi, AErreur);
    AArticleNet.IdentServicePere = NumeroVersIdent(xi->XiServices(), AArticle.NumeroServicePere, false, xi, AErreur);
    AArticleNet.Ordre = AArticle.Ordre;
}

bool TNetRelationServiceNotationModuleNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                                  TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_REL_SERVICENOTATIONMODULENOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_REL_SERVICEMODULE");
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTSERVICENOTATION", true,
                                  "FK_REL_SERVICEMODULESERVICE", TXiServiceNotation::Classe());
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTMODULENOTATION", true,
                                  "FK_REL_SERVICEMODULEMODULE", TXiModuleNotation::Classe());
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTSERVICEPERE", false,
                                  "FK_REL_SERVICEMODULESERVPERE", TXiServiceNotation::Classe());
    netnotation::AjouterChamp<TStructureChampCardinal>(AStructure, "ORDRE", false);
    return true;
}

void TNetRelationServiceNotationModuleNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps,
                                                               const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationServiceNotationModuleNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", r.Ident);
    netnotation::Remplir(AChamps, "IDENTSERVICENOTATION", r.IdentServiceNotation);
    netnotation::Remplir(AChamps, "IDENTMODULENOTATION", r.IdentModuleNotation);
    netnotation::Remplir(AChamps, "IDENTSERVICEPERE", r.IdentServicePere);
    netnotation::Remplir(AChamps, "ORDRE", r.Ordre);
}

// ---- Resources in a period

void TNetRelationRessourcePeriodeNotation::NetVersArticle(const TypeNetRelationRessourcePeriodeNotation& AArticleNet,
                                                          TypeRelationRessourcePeriodeNotation& AArticle, bool,
                                                          Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationRessourcePeriodeNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroRessource = IdentVersNumero(xi->Ressources()->XiRessources(), AArticleNet.IdentRessource, false, xi, AErreur);
    // A period deleted since is read as none, without error.
    AArticle.NumeroPeriodeNotation =
        IdentVersNumero(xi->XiPeriodes(), AArticleNet.IdentPeriodeNotation, false, xi, AErreur, true, 0);
    AArticle.NumeroCalendrierNotation = xi->XiPeriodes()->CalendrierNotationDePeriode(AArticle.NumeroPeriodeNotation);
    AArticle.DateDebut = AArticleNet.DateDebut;
    AArticle.DateFin = AArticleNet.DateFin;
    AArticle.EstCloture = AArticleNet.EstCloture;
    AArticle.EstClotureAuto = AArticleNet.EstClotureAuto;
    AArticle.DatePublicationReleve = AArticleNet.DatePublicationReleve;
    AArticle.DatePublicationBulletin = AArticleNet.DatePublicationBulletin;
    AArticle.Coefficient = AArticleNet.Coefficient;
    AArticle.Arrondi = AArticleNet.Arrondi;
}

void TNetRelationRessourcePeriodeNotation::ArticleVersNet(const TypeRelationRessourcePeriodeNotation& AArticle,
                                                          TypeNetRelationRessourcePeriodeNotation& AArticleNet, uint32_t,
                                                          Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationRessourcePeriodeNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentRessource = NumeroVersIdent(xi->Ressources()->XiRessources(), AArticle.NumeroRessource, false, xi, AErreur);
    AArticleNet.IdentPeriodeNotation = NumeroVersIdent(xi->XiPeriodes(), AArticle.NumeroPeriodeNotation, false, xi, AErreur);
    AArticleNet.DateDebut = AArticle.DateDebut;
    AArticleNet.DateFin = AArticle.DateFin;
    AArticleNet.EstCloture = AArticle.EstCloture;
    AArticleNet.EstClotureAuto = AArticle.EstClotureAuto;
    AArticleNet.DatePublicationReleve = AArticle.DatePublicationReleve;
    AArticleNet.DatePublicationBulletin = AArticle.DatePublicationBulletin;
    AArticleNet.Coefficient = AArticle.Coefficient;
    AArticleNet.Arrondi = AArticle.Arrondi;
}

bool TNetRelationRessourcePeriodeNotation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                             TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_REL_RESSOURCEPERIODENOTATION");
    netnotation::AjouterIdent(AStructure, "PK_ZVN_REL_RESPERIODENOTE");
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", true, "FK_REL_RESPERIODERESSOURCE",
                                  *netnotation::Xi<TXiRelationRessourcePeriodeNotation>(this)->Ressources()->XiRessources()->ClasseTable());
    netnotation::AjouterReference(AStructure, ATablesDeclarees, "IDENTPERIODENOTATION", true, "FK_REL_RESPERIODEPERIODE",
                                  TXiPeriodeNotation::Classe());
    netnotation::AjouterChamp<TStructureChampDate>(AStructure, "DATEDEBUT", false);
    netnotation::AjouterChamp<TStructureChampDate>(AStructure, "DATEFIN", false);
    netnotation::AjouterChamp<TStructureChampBoolean>(AStructure, "ESTCLOTURE", false);
    netnotation::AjouterChamp<TStructureChampBoolean>(AStructure, "ESTCLOTUREAUTO", false);
    netnotation::AjouterChamp<TStructureChampDate>(AStructure, "DATEPUBLICATIONRELEVE", false);
    netnotation::AjouterChamp<TStructureChampDate>(AStructure, "DATEPUBLICATIONBULLETIN", false);
    netnotation::AjouterChamp<TStructureChampDouble>(AStructure, "COEFFICIENT", false);
    netnotation::AjouterChamp<TStructureChampChaine>(AStructure, "ARRONDI", false, 50);
    return true;
}

void TNetRelationRessourcePeriodeNotation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationRessourcePeriodeNotation*>(AArticleNet);
    netnotation::Remplir(AChamps, "IDENT", r.Ident);
    netnotation::Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
    netnotation::Remplir(AChamps, "IDENTPERIODENOTATION", r.IdentPeriodeNotation);
    netnotation::Remplir(AChamps, "DATEDEBUT", r.DateDebut.Valeur);
    netnotation::Remplir(AChamps, "DATEFIN", r.DateFin.Valeur);
    netnotation::Remplir(AChamps, "ESTCLOTURE", r.EstCloture);
    netnotation::Remplir(AChamps, "ESTCLOTUREAUTO", r.EstClotureAuto);
    netnotation::Remplir(AChamps, "DATEPUBLICATIONRELEVE", r.DatePublicationReleve.Valeur);
    netnotation::Remplir(AChamps, "DATEPUBLICATIONBULLETIN", r.DatePublicationBulletin.Valeur);
    netnotation::Remplir(AChamps, "COEFFICIENT", CoefficientVersReelSql(r.Coefficient));
    netnotation::Remplir(AChamps, "ARRONDI", TexteArrondiSql(r.Arrondi));
}

// ---- Initial rows and converters

namespace netnotation {

class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxPeriodeNotation, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxPeriodeNotation(TXiPeriodeNotation* AXi) : FXi(AXi) {}
    void CreerArticlesParDefaut(int32_t ANbArticles) override {
        if (ANbArticles != 0)
            return;
        try {
            CreerServiceCalendrierNotation(FXi->XiCalendriers(), FXi)->CreerArticlesExemples();
        } catch (const Exception&) {
        }
    }

private:
    TXiPeriodeNotation* FXi;
};

class TGestionnaireArticlesInitiauxGenreNotation : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxGenreNotation, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxGenreNotation(TXiGenreNotation* AXi) : FXi(AXi) {}
    // Even in read-only mode.
    void CreerArticlesObligatoires(bool) override {
        if (FXi->NbArticles() != 0)
            return;
        struct TGenre {
            const char* FLibelle;
            const char* FAbreviation;
            uint32_t FCouleur;
        };
        static const TGenre genres[] = {{"Contrôle continu", "CC", 0xFF8000},
                                        {"Partiel", "PT", 0x80FF00},
                                        {"Projet", "PJ", 0xFF0080},
                                        {"Stage", "ST", 0x0000FF}};
        for (const TGenre& g : genres) {
            TypeGenreNotation genre;
            FXi->InitialiserArticle(genre);
            genre.Libelle = QString::fromUtf8(g.FLibelle);
            genre.Abreviation = QString::fromUtf8(g.FAbreviation);
            genre.Couleur = g.FCouleur;
            FXi->Ajouter(genre);
        }
    }

private:
    TXiGenreNotation* FXi;
};

class TGestionnaireArticlesInitiauxRelationServiceNotationGenreNotation : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxRelationServiceNotationGenreNotation, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxRelationServiceNotationGenreNotation(TXiRelationServiceNotationGenreNotation* AXi)
        : FXi(AXi) {}
    void CreerArticlesObligatoires(bool ASansArticlesParDefaut) override {
        if (ASansArticlesParDefaut)
            return;
        const TCardinalDynArray genres = FXi->XiGenres()->GenresOrdonnes();
        if (genres.isEmpty())
            return;
        TCardinalDynArray services;
        FXi->XiServices()->ListeNumeros(services);
        std::sort(services.begin(), services.end());
        for (uint32_t service : services) {
            if (FXi->RelationDe(service, genres.first()) != 0)
                continue;
            TypeRelationServiceNotationGenreNotation lien;
            FXi->InitialiserArticle(lien);
            lien.NumeroServiceNotation = service;
            lien.NumeroGenreNotation = genres.first();
            lien.Coefficient = 256;
            lien.Defaut = true;
            try {
                FXi->Ajouter(lien);
            } catch (const Exception&) {
            }
        }
    }

private:
    TXiRelationServiceNotationGenreNotation* FXi;
};

// Files below 12.0.0 had no owner of calendars: each takes the owner of its first period.
class TRenseignerProprietaireCalendrierNotation : public TImplemente<TObjetInterfacable, IConvertisseurPostTable> {
    ZV_CLASSE(TRenseignerProprietaireCalendrierNotation, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TRenseignerProprietaireCalendrierNotation(TXiPeriodeNotation* APeriodes)
        : TImplemente(true), FPeriodes(APeriodes) {}
    Ref<IErreur> ExecuterPostTable(TClassXiCS) override {
        TXiCalendrierNotation* calendriers = FPeriodes->XiCalendriers();
        const Ref<IServiceCalendrierNotation> service = CreerServiceCalendrierNotation(calendriers, FPeriodes);
        TCardinalDynArray numeros;
        calendriers->ListeNumeros(numeros);
        std::sort(numeros.begin(), numeros.end());
        for (uint32_t calendrier : numeros) {
            const TypeEnsembleCardinal periodes = EnsembleDeNumeros(FPeriodes->PeriodesDeCalendrierNotation(calendrier));
            if (periodes.Count() == 0)
                continue;
            const uint32_t un[] = {calendrier};
            service->ModifierProprioCalendriers(un, FPeriodes->ProprietaireDePeriode(*periodes.begin()),
                                                TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        }
        return nullptr;
    }

private:
    TXiPeriodeNotation* FPeriodes;
};

template <class TGestionnaire, class TXi>
Ref<IGestionnaireArticlesInitiaux> CreerGestionnaire(TBaseXi* ABaseXi) {
    return Creer<TGestionnaire>(TableDe<TXi>(ABaseXi));
}

const TypeVersion& Version12() {
    static const TypeVersion version = TypeVersion::Create({12, 0, 0});
    return version;
}

} // namespace netnotation

const TDeclarationNetXi& DeclarationNetCalendrierNotation() {
    static const TDeclarationNetXi declaration{
        &TXiCalendrierNotation::Classe(), QStringLiteral("CALENDRIERNOTATION"), {11, 0, 0, 0},
        FabriqueNetXi<TNetCalendrierNotation>, {{{12, 0, 0}, FabriqueNetXi<TNetCalendrierNotationAvant12_0_0>}}};
    return declaration;
}

namespace netnotation {

const TDeclarationNetXi& DeclarationNetPeriodeNotation() {
    static const TDeclarationNetXi declaration{
        &TXiPeriodeNotation::Classe(), QStringLiteral("PERIODENOTATION"), {11, 0, 0, 0},
        FabriqueNetXi<TNetPeriodeNotation>,
        {{{11, 0, 4}, FabriqueNetXi<TNetPeriodeNotationAvant11_0_4>},
         {{12, 0, 0}, FabriqueNetXi<TNetPeriodeNotationAvant12_0_0>}},
        CreerGestionnaire<TGestionnaireArticlesInitiauxPeriodeNotation, TXiPeriodeNotation>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationServiceNotationGenreNotation() {
    static const TDeclarationNetXi declaration{&TXiRelationServiceNotationGenreNotation::Classe(),
                                               QStringLiteral("RELATIONSERVICENOTATIONGENRENOTATION"),
                                               {12, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationServiceNotationGenreNotation>};
    return declaration;
}

} // namespace netnotation

TNetXi* InstancierNetPeriodeNotation(TNetBase* ABase) {
    TNetXi* netXi = InstancierNetXiZV(ABase, netnotation::DeclarationNetPeriodeNotation());
    if (netXi && ABase->VersionFichier() < netnotation::Version12() && ABase->Convertisseurs()) {
        const auto convertisseur = Creer<netnotation::TRenseignerProprietaireCalendrierNotation>(
            static_cast<TXiPeriodeNotation*>(netXi->Table()));
        ABase->Convertisseurs()->AjouterConvertisseurPostTable(QStringLiteral("CreerProprioCalendrierNotationAvant12_0_0"),
                                                               convertisseur.get(), {&TXiPeriodeNotation::Classe()});
    }
    return netXi;
}

const TDeclarationNetXi& DeclarationNetGenreNotation() {
    static const TDeclarationNetXi declaration{
        &TXiGenreNotation::Classe(), QStringLiteral("GENRENOTATION"), {12, 0, 0, 0}, FabriqueNetXi<TNetGenreNotation>, {},
        netnotation::CreerGestionnaire<netnotation::TGestionnaireArticlesInitiauxGenreNotation, TXiGenreNotation>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetModuleNotation() {
    static const TDeclarationNetXi declaration{&TXiModuleNotation::Classe(), QStringLiteral("MODULENOTATION"),
                                               {11, 0, 0, 0}, FabriqueNetXi<TNetModuleNotation>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationPeriodeNotationModuleNotation() {
    static const TDeclarationNetXi declaration{&TXiRelationPeriodeNotationModuleNotation::Classe(),
                                               QStringLiteral("RELATIONPERIODENOTATIONMODULENOTATION"),
                                               {11, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationPeriodeNotationModuleNotation>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationPeriodeNotationServiceNotation() {
    static const TDeclarationNetXi declaration{
        &TXiRelationPeriodeNotationServiceNotation::Classe(), QStringLiteral("RELATIONPERIODENOTATIONSERVICENOTATION"),
        {11, 0, 0, 0}, FabriqueNetXi<TNetRelationPeriodeNotationServiceNotation>,
        {{{12, 0, 0}, FabriqueNetXi<TNetRelationPeriodeNotationServiceNotationAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetServiceNotation() {
    static const TDeclarationNetXi declaration{&TXiServiceNotation::Classe(), QStringLiteral("SERVICENOTATION"),
                                               {11, 0, 0, 0}, FabriqueNetXi<TNetServiceNotation>,
                                               {{{12, 0, 0}, FabriqueNetXi<TNetServiceNotationAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationServicesNotation() {
    static const TDeclarationNetXi declaration{&TXiRelationServicesNotation::Classe(),
                                               QStringLiteral("RELATIONSERVICENOTATION"), {11, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationServiceNotation>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationRessourceServiceNotation() {
    static const TDeclarationNetXi declaration{
        &TXiRelationRessourceServiceNotation::Classe(), QStringLiteral("RELATIONRESSOURCESERVICENOTATION"),
        {11, 0, 0, 0}, FabriqueNetXi<TNetRelationRessourceServiceNotation>,
        {{{12, 0, 0}, FabriqueNetXi<TNetRelationRessourceServiceNotationAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationServiceNotationModuleNotation() {
    static const TDeclarationNetXi declaration{&TXiRelationServiceNotationModuleNotation::Classe(),
                                               QStringLiteral("RELATIONSERVICENOTATIONMODULENOTATION"),
                                               {11, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationServiceNotationModuleNotation>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationRessourcePeriodeNotation() {
    static const TDeclarationNetXi declaration{&TXiRelationRessourcePeriodeNotation::Classe(),
                                               QStringLiteral("RELATIONRESSOURCEPERIODENOTATION"),
                                               {11, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationRessourcePeriodeNotation>};
    return declaration;
}

TNetXi* InstancierNetRelationServiceNotationGenreNotation(TNetBase* ABase) {
    TNetXi* netXi = InstancierNetXiZV(ABase, netnotation::DeclarationNetRelationServiceNotationGenreNotation());
    TBaseXi* baseXi = ABase->BaseXi();
    if (baseXi && ABase->VersionFichier() < TypeVersion::Create({12, 0, 0, 0}))
        if (auto* table = netnotation::TableDe<TXiRelationServiceNotationGenreNotation>(baseXi))
            baseXi->DeclarerGestionnaireArticlesInitiaux(
                &TXiRelationServiceNotationGenreNotation::Classe(),
                Creer<netnotation::TGestionnaireArticlesInitiauxRelationServiceNotationGenreNotation>(table).get());
    return netXi;
}

} // namespace zv
