#include "model/curricula/netcursus.h"

#include "foundation/time/customtime.h"
#include "model/courses/cours.h"
#include "model/subjects/matieres.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"
#include "stored/tables/colonnessql.h"

namespace zv {

namespace netcursus {

// "IDENT", then label, code and owner: the shape of curricula and modules.
void DeclarerElement(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure, const char* ATable,
                     int32_t ATailleLibelle, const char* AContrainteProprio) {
    using namespace colonnessql;
    AStructure.FNomTable = QString::fromLatin1(ATable);
    AjouterIdent(AStructure);
    auto* libelle = AjouterChaine(AStructure, "LIBELLE", ATailleLibelle, true);
    auto* code = AjouterChaine(AStructure, "CODE", 20);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPROPRIETAIRE", AContrainteProprio,
                     TXiCopieUtilisateur::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_") + AStructure.FNomTable, {libelle, code}, true});
}

void RemplirElement(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& e = *static_cast<const TypeNetCursus*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", e.Ident);
    colonnessql::Remplir(AChamps, "LIBELLE", e.Libelle);
    colonnessql::Remplir(AChamps, "CODE", e.Code);
    colonnessql::Remplir(AChamps, "IDENTPROPRIETAIRE", e.IdentProprietaire);
}

// The primary key under a name of its own, where it is not "PK_" and the table's name.
void NommerClePrimaire(TStructureTable& AStructure, TStructureChampCardinal* AIdent, const char* ANom) {
    AStructure.SetContraintePK({QString::fromLatin1(ANom), {AIdent}});
}

TXiClientServeur_* Table(TBaseXi* ABaseXi, TClassXiCS AClasse) {
    return ABaseXi ? ABaseXi->GetTableFromType(AClasse) : nullptr;
}

} // namespace netcursus

// ---- Curricula and modules

template <class T>
void TNetElementCursus<T>::NetVersArticle(const TypeNetCursus& AArticleNet, T& AArticle, bool, Ref<IErreur>&) {
    auto* xi = static_cast<TXiElementCursus<T>*>(this->Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.Code = AArticleNet.Code;
    Ref<IErreur> sansErreur;
    AArticle.Proprietaire =
        IdentVersNumero(xi->XiCopies(), AArticleNet.IdentProprietaire, true, xi, sansErreur, true);
}

template <class T>
void TNetElementCursus<T>::ArticleVersNet(const T& AArticle, TypeNetCursus& AArticleNet, uint32_t,
                                          Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiElementCursus<T>*>(this->Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.Code = AArticle.Code;
    AArticleNet.IdentProprietaire = NumeroVersIdent(xi->XiCopies(), AArticle.Proprietaire, false, xi, AErreur);
}

template class TNetElementCursus<TypeCursus>;
template class TNetElementCursus<TypeModule>;

bool TNetCursus::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    netcursus::DeclarerElement(ATablesDeclarees, AStructure, "ZVN_CURSUS", 50, "FK_CURSUSPROPRIO");
    return true;
}

void TNetCursus::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    netcursus::RemplirElement(AChamps, AArticleNet);
}

bool TNetModule::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    netcursus::DeclarerElement(ATablesDeclarees, AStructure, "ZVN_MODULE", 255, "FK_MODULEPROPRIO");
    return true;
}

void TNetModule::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    netcursus::RemplirElement(AChamps, AArticleNet);
}

// ---- Modules of a curriculum

void TNetRelationCursusModule::NetVersArticle(const TypeNetRelationCursusModule& AArticleNet,
                                              TypeRelationCursusModule& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationCursusModule*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroCursus = IdentVersNumero(xi->XiCursus(), AArticleNet.IdentCursus, true, xi, AErreur);
    AArticle.NumeroModule = IdentVersNumero(xi->XiModule(), AArticleNet.IdentModule, true, xi, AErreur);
}

void TNetRelationCursusModule::ArticleVersNet(const TypeRelationCursusModule& AArticle,
                                              TypeNetRelationCursusModule& AArticleNet, uint32_t,
                                              Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationCursusModule*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentCursus = NumeroVersIdent(xi->XiCursus(), AArticle.NumeroCursus, true, xi, AErreur);
    AArticleNet.IdentModule = NumeroVersIdent(xi->XiModule(), AArticle.NumeroModule, true, xi, AErreur);
}

bool TNetRelationCursusModule::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                 TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_CURSUSMODULE");
    AjouterIdent(AStructure);
    auto* cursus = AjouterReference(AStructure, ATablesDeclarees, "IDENTCURSUS", "FK_REL_CURSUSMODULECURSUS",
                                    TXiCursus::Classe(), true);
    auto* module = AjouterReference(AStructure, ATablesDeclarees, "IDENTMODULE", "FK_REL_CURSUSMODULEMODULE",
                                    TXiModule::Classe(), true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REL_CURSUSMODULE"), {cursus, module}, true});
    return true;
}

void TNetRelationCursusModule::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationCursusModule*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTCURSUS", r.IdentCursus);
    colonnessql::Remplir(AChamps, "IDENTMODULE", r.IdentModule);
}

// ---- Labels of subject entries

void TNetLibelleMatiereCursus::NetVersArticle(const TypeNetLibelleMatiereCursus& AArticleNet,
                                              TypeLibelleMatiereCursus& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
}

void TNetLibelleMatiereCursus::ArticleVersNet(const TypeLibelleMatiereCursus& AArticle,
                                              TypeNetLibelleMatiereCursus& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Libelle = AArticle.Libelle;
}

bool TNetLibelleMatiereCursus::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_LIBELLEMATIERECURSUS");
    AjouterIdent(AStructure);
    AjouterChaine(AStructure, "LIBELLE", 50);
    return true;
}

void TNetLibelleMatiereCursus::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& l = *static_cast<const TypeNetLibelleMatiereCursus*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", l.Ident);
    colonnessql::Remplir(AChamps, "LIBELLE", l.Libelle);
}

void TNetLibelleMatiereCursusAvant12_0_0::NetVersArticle(const TypeNetLibelleMatiereCursusAvant12_0_0& AArticleNet,
                                                         TypeLibelleMatiereCursus& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
}

// ---- Subject entries

template <class TNet, class TBase>
void TNetMatiereCursus_Base<TNet, TBase>::NetVersArticle(const TNet& AArticleNet, TypeMatiereCursus& AArticle, bool,
                                                         Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiMatiereCursus*>(this->Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroMatiere = IdentVersNumero(xi->XiMatiere(), AArticleNet.IdentMatiere, true, xi, AErreur);
    AArticle.GenreApport = TypeGenreApport(AArticleNet.GenreApport);
    AArticle.NumeroElement = 0;
    if (AArticleNet.GenreApport <= uint8_t(TypeGenreApport::ApportModule))
        AArticle.NumeroElement =
            IdentVersNumero(xi->TableDeGenre(AArticle.GenreApport), AArticleNet.IdentElement, true, xi, AErreur);
    AArticle.NumeroLibelle =
        IdentVersNumero(xi->XiLibelle(), AArticleNet.IdentLibelleMatiereCursus, false, xi, AErreur);
    AArticle.Nature = AArticleNet.Nature;
}

template class TNetMatiereCursus_Base<TypeNetMatiereCursus, TNetXiZVType<TypeMatiereCursus, TypeNetMatiereCursus>>;
template class TNetMatiereCursus_Base<TypeNetMatiereCursusAvant12_0_0,
                                      TNetXiZVTypeAncien<TypeMatiereCursus, TypeNetMatiereCursusAvant12_0_0>>;

void TNetMatiereCursus::ArticleVersNet(const TypeMatiereCursus& AArticle, TypeNetMatiereCursus& AArticleNet,
                                       uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiMatiereCursus*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentMatiere = NumeroVersIdent(xi->XiMatiere(), AArticle.NumeroMatiere, true, xi, AErreur);
    AArticleNet.GenreApport = uint8_t(AArticle.GenreApport);
    // Any kind other than a curriculum is written against the modules.
    const TypeGenreApport genre = AArticle.GenreApport == TypeGenreApport::ApportCursus ? TypeGenreApport::ApportCursus
                                                                                         : TypeGenreApport::ApportModule;
    AArticleNet.IdentElement = NumeroVersIdent(xi->TableDeGenre(genre), AArticle.NumeroElement, true, xi, AErreur);
    AArticleNet.IdentLibelleMatiereCursus = NumeroVersIdent(xi->XiLibelle(), AArticle.NumeroLibelle, false, xi, AErreur);
    AArticleNet.Nature = AArticle.Nature;
}

bool TNetMatiereCursus::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_MatiereCursus");
    AjouterIdent(AStructure);
    auto* matiere = AjouterReference(AStructure, ATablesDeclarees, "IDENTMATIERE", "FK_MatiereCursusMATIERE",
                                     TXiMatiere::Classe(), true);
    auto* genre = AjouterChaine(AStructure, "GENREAPPORT", 50);
    auto* element = AjouterColonne<TStructureChampReference>(AStructure, "IDENTELEMENT", true);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTLIBELLEMATIERECURSUS", "FK_MatiereCursusLIBELLE",
                     TXiLibelleMatiereCursus::Classe());
    AjouterChaine(AStructure, "NATUREAPPORT", 50);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_MatiereCursus"), {genre, element, matiere}, true});
    return true;
}

void TNetMatiereCursus::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& m = *static_cast<const TypeNetMatiereCursus*>(AArticleNet);
    QString genre;
    TexteGenreApport(TypeGenreApport(m.GenreApport), genre);
    QString nature;
    TexteNatureApport(m.Nature, nature);
    colonnessql::Remplir(AChamps, "IDENT", m.Ident);
    colonnessql::Remplir(AChamps, "IDENTMATIERE", m.IdentMatiere);
    colonnessql::Remplir(AChamps, "GENREAPPORT", genre);
    colonnessql::Remplir(AChamps, "IDENTELEMENT", m.IdentElement);
    colonnessql::Remplir(AChamps, "IDENTLIBELLEMATIERECURSUS", m.IdentLibelleMatiereCursus);
    colonnessql::Remplir(AChamps, "NATUREAPPORT", nature);
}

// ---- Teaching volumes

void TNetApportCursus::NetVersArticle(const TypeNetApportCursus& AArticleNet, TypeApportCursus& AArticle, bool,
                                      Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiApportCursus*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroMatiereCursus =
        IdentVersNumero(xi->XiMatiereCursus(), AArticleNet.IdentMatiereCursus, true, xi, AErreur);
    AArticle.NumeroType = IdentVersNumero(xi->XiTypologie(), AArticleNet.IdentType, true, xi, AErreur, true);
    AArticle.QuotiteMatiere = AArticleNet.QuotiteMatiere;
}

void TNetApportCursus::ArticleVersNet(const TypeApportCursus& AArticle, TypeNetApportCursus& AArticleNet, uint32_t,
                                      Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiApportCursus*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentMatiereCursus =
        NumeroVersIdent(xi->XiMatiereCursus(), AArticle.NumeroMatiereCursus, true, xi, AErreur);
    AArticleNet.IdentType = NumeroVersIdent(xi->XiTypologie(), AArticle.NumeroType, true, xi, AErreur, true);
    AArticleNet.QuotiteMatiere = AArticle.QuotiteMatiere;
}

bool TNetApportCursus::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_APPORTCURSUS");
    AjouterIdent(AStructure);
    AjouterColonne<TStructureChampInteger>(AStructure, "APPORT", false);
    auto* matiere = AjouterReference(AStructure, ATablesDeclarees, "IDENTMATIERECURSUS", "FK_APPORTCURSUSMATIERECURSUS",
                                     TXiMatiereCursus::Classe(), true);
    auto* type = AjouterReference(AStructure, ATablesDeclarees, "IDENTTYPE", "FK_APPORTCURSUSTYPE",
                                  TXiTypologieCours::Classe(), true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_APPORTCURSUS"), {matiere, type}, true});
    return true;
}

void TNetApportCursus::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& a = *static_cast<const TypeNetApportCursus*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", a.Ident);
    colonnessql::Remplir(AChamps, "APPORT", a.QuotiteMatiere);
    colonnessql::Remplir(AChamps, "IDENTMATIERECURSUS", a.IdentMatiereCursus);
    colonnessql::Remplir(AChamps, "IDENTTYPE", a.IdentType);
}

void TNetApportCursusAvant11_0_0::NetVersArticle(const TypeNetApportCursus& AArticleNet, TypeApportCursus& AArticle,
                                                 bool AModification, Ref<IErreur>& AErreur) {
    TNetApportCursus::NetVersArticle(AArticleNet, AArticle, AModification, AErreur);
    AArticle.QuotiteMatiere = TCustomTime::CentihourToMinute(AArticleNet.QuotiteMatiere);
}

// ---- Personalisations

void TNetPersonnalisationCursus::NetVersArticle(const TypeNetPersonnalisationCursus& AArticleNet,
                                                TypePersonnalisationCursus& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiPersonnalisationCursus*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NoRessourceCursus =
        IdentVersNumero(xi->XiRessourceCursus(), AArticleNet.IdentRessourceCursus, true, xi, AErreur);
    AArticle.NoApportCursus = IdentVersNumero(xi->XiApport(), AArticleNet.IdentApportCursus, true, xi, AErreur);
}

void TNetPersonnalisationCursus::ArticleVersNet(const TypePersonnalisationCursus& AArticle,
                                                TypeNetPersonnalisationCursus& AArticleNet, uint32_t,
                                                Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiPersonnalisationCursus*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentRessourceCursus =
        NumeroVersIdent(xi->XiRessourceCursus(), AArticle.NoRessourceCursus, true, xi, AErreur);
    AArticleNet.IdentApportCursus = NumeroVersIdent(xi->XiApport(), AArticle.NoApportCursus, true, xi, AErreur);
}

bool TNetPersonnalisationCursus::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                   TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_PersonnalisationCursus");
    netcursus::NommerClePrimaire(AStructure, AjouterIdent(AStructure), "PK_ZVN_PERSONNALISATIONCURSUS");
    auto* ressource = AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCECURSUS",
                                       "FK_PERSONNALISATIONCURSUSRESS", TXiRessourceCursus::Classe(), true);
    auto* apport = AjouterReference(AStructure, ATablesDeclarees, "IDENTAPPORTCURSUS", "FK_PERSONNALISATIONCURSUSAPP",
                                    TXiApportCursus::Classe(), true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PERSONNALISATIONCURSUS"), {ressource, apport}, true});
    return true;
}

void TNetPersonnalisationCursus::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& p = *static_cast<const TypeNetPersonnalisationCursus*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", p.Ident);
    colonnessql::Remplir(AChamps, "IDENTRESSOURCECURSUS", p.IdentRessourceCursus);
    colonnessql::Remplir(AChamps, "IDENTAPPORTCURSUS", p.IdentApportCursus);
}

// ---- Courses of a curriculum

void TNetRelationCoursCursus::NetVersArticle(const TypeNetRelationCoursCursus& AArticleNet,
                                             TypeRelationCoursCursus& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationCoursCursus*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroCours = IdentVersNumero(xi->XiCours(), AArticleNet.IdentCours, true, xi, AErreur);
    AArticle.NumeroCursus = IdentVersNumero(xi->XiCursus(), AArticleNet.IdentCursus, true, xi, AErreur);
    AArticle.NumeroModule = IdentVersNumero(xi->XiModule(), AArticleNet.IdentModule, false, xi, AErreur);
}

void TNetRelationCoursCursus::ArticleVersNet(const TypeRelationCoursCursus& AArticle,
                                             TypeNetRelationCoursCursus& AArticleNet, uint32_t,
                                             Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationCoursCursus*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentCours = NumeroVersIdent(xi->XiCours(), AArticle.NumeroCours, true, xi, AErreur);
    AArticleNet.IdentCursus = NumeroVersIdent(xi->XiCursus(), AArticle.NumeroCursus, true, xi, AErreur);
    AArticleNet.IdentModule = NumeroVersIdent(xi->XiModule(), AArticle.NumeroModule, false, xi, AErreur);
}

bool TNetRelationCoursCursus::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_COURSCURSUS");
    AjouterIdent(AStructure);
    auto* cours = AjouterReference(AStructure, ATablesDeclarees, "IDENTCOURS", "FK_REL_COURSCURSUSCOURS",
                                   TXiCours::Classe(), true);
    auto* cursus = AjouterReference(AStructure, ATablesDeclarees, "IDENTCURSUS", "FK_REL_COURSCURSUSCURSUS",
                                    TXiCursus::Classe(), true);
    AjouterColonne<TStructureChampReference>(AStructure, "IDENTMODULE", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REL_COURSCURSUS"), {cours, cursus}, true});
    return true;
}

void TNetRelationCoursCursus::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationCoursCursus*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTCOURS", r.IdentCours);
    colonnessql::Remplir(AChamps, "IDENTCURSUS", r.IdentCursus);
    colonnessql::Remplir(AChamps, "IDENTMODULE", r.IdentModule);
}

void TNetRelationCoursCursusAvant11_0_0::NetVersArticle(const TypeNetRelationCoursCursusAvant11_0_0& AArticleNet,
                                                        TypeRelationCoursCursus& AArticle, bool,
                                                        Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationCoursCursus*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroCours = IdentVersNumero(xi->XiCours(), AArticleNet.IdentCours, true, xi, AErreur);
    AArticle.NumeroCursus = IdentVersNumero(xi->XiCursus(), AArticleNet.IdentCursus, true, xi, AErreur);
    AArticle.NumeroModule = 0;
    const TypeCours* cours = xi->XiCours() ? xi->XiCours()->ArticleDeNumero(AArticle.NumeroCours, cAbsentNil) : nullptr;
    auto* modules = static_cast<TXiRelationCursusModule*>(
        netcursus::Table(BaseXi(), &TXiRelationCursusModule::Classe()));
    auto* matieres = static_cast<TXiMatiereCursus*>(netcursus::Table(BaseXi(), &TXiMatiereCursus::Classe()));
    if (!cours || !modules || !matieres)
        return;
    for (uint32_t module : modules->ModulesDeCursus(AArticle.NumeroCursus))
        if (module > AArticle.NumeroModule &&
            matieres->MatiereCursusDeElement(TypeGenreApport::ApportModule, module, cours->NumeroMatiere) != 0)
            AArticle.NumeroModule = module;
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetCursus() {
    static const TDeclarationNetXi declaration{&TXiCursus::Classe(), QStringLiteral("CURSUS"), {},
                                               FabriqueNetXi<TNetCursus>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetModule() {
    static const TDeclarationNetXi declaration{&TXiModule::Classe(), QStringLiteral("MODULE"), {5, 0, 0, 0},
                                               FabriqueNetXi<TNetModule>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationCursusModule() {
    static const TDeclarationNetXi declaration{&TXiRelationCursusModule::Classe(),
                                               QStringLiteral("RELATIONCURSUSMODULE"), {5, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationCursusModule>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetLibelleMatiereCursus() {
    static const TDeclarationNetXi declaration{
        &TXiLibelleMatiereCursus::Classe(), QStringLiteral("LIBELLEMATIERECURSUS"), {8, 0, 0, 0},
        FabriqueNetXi<TNetLibelleMatiereCursus>, {{{12, 0, 0}, FabriqueNetXi<TNetLibelleMatiereCursusAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetMatiereCursus() {
    static const TDeclarationNetXi declaration{&TXiMatiereCursus::Classe(), QStringLiteral("MATIERECURSUS"),
                                               {8, 0, 0, 0}, FabriqueNetXi<TNetMatiereCursus>,
                                               {{{12, 0, 0}, FabriqueNetXi<TNetMatiereCursusAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetApportCursus() {
    static const TDeclarationNetXi declaration{&TXiApportCursus::Classe(), QStringLiteral("APPORTCURSUS"),
                                               {8, 0, 0, 0}, FabriqueNetXi<TNetApportCursus>,
                                               {{{11, 0, 0}, FabriqueNetXi<TNetApportCursusAvant11_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetPersonnalisationCursus() {
    static const TDeclarationNetXi declaration{&TXiPersonnalisationCursus::Classe(),
                                               QStringLiteral("PERSONNALISATIONCURSUS"), {8, 0, 0, 0},
                                               FabriqueNetXi<TNetPersonnalisationCursus>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationCoursCursus() {
    static const TDeclarationNetXi declaration{&TXiRelationCoursCursus::Classe(), QStringLiteral("RELATIONCOURSCURSUS"),
                                               {8, 0, 4, 0}, FabriqueNetXi<TNetRelationCoursCursus>,
                                               {{{11, 0, 0}, FabriqueNetXi<TNetRelationCoursCursusAvant11_0_0>}}};
    return declaration;
}

} // namespace zv
