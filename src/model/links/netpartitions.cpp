#include "model/links/netpartitions.h"

#include "model/courses/cours.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "records/database/basexi.h"
#include "stored/tables/colonnessql.h"

namespace zv {

namespace netpartitions {

template <class TXi>
TXi* TableDeBase(TBaseXi* ABaseXi) {
    return ABaseXi ? static_cast<TXi*>(ABaseXi->GetTableFromType(&TXi::Classe())) : nullptr;
}

// Required references, reported both ways.
uint32_t Lire(TXiClientServeur_* ATable, uint32_t AIdent, const TXiClientServeur_* ACourante, Ref<IErreur>& AErreur) {
    return IdentVersNumero(ATable, AIdent, true, ACourante, AErreur);
}

uint32_t Ecrire(TXiClientServeur_* ATable, uint32_t ANumero, const TXiClientServeur_* ACourante,
                Ref<IErreur>& AErreur) {
    return NumeroVersIdent(ATable, ANumero, true, ACourante, AErreur);
}

// The slot's places moved to the new grid; false when the base converts its grid and the slot has
// no place left there, the row being then dropped without error.
bool ConvertirPlacesDisponibilite(TBaseXi* ABaseXi, int32_t& APlaceDebut, int32_t& APlaceFin, Ref<IErreur>& AErreur) {
    const auto* conversion = ABaseXi ? ABaseXi->GetObjet<TGestionConversionGrilleHoraire>() : nullptr;
    if (!conversion || conversion->ConvertirPlaceDebutEtPlaceFin(APlaceDebut, APlaceFin))
        return true;
    AErreur = Creer<TErreurAbandonLectureArticle>(true);
    return false;
}

void DeclarerDisponibilite(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees, const char* ATable,
                           const char* AContrainte, const TClasse& ACible) {
    using namespace colonnessql;
    AStructure.FNomTable = QString::fromLatin1(ATable);
    AjouterIdent(AStructure);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTARTICLE", AContrainte, ACible, true);
    AjouterChaine(AStructure, "GENRE", 50);
    AjouterColonne<TStructureChampInteger>(AStructure, "PLACEDEBUT", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "PLACEFIN", false);
    AjouterColonne<TStructureChampDomaine>(AStructure, "DOMAINEDISPONIBILITE", false);
}

void RemplirDisponibilite(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& d = *static_cast<const TypeNetDisponibilite*>(AArticleNet);
    QString genre;
    IdentifiantDeGenreDisponibilite(d.Genre, genre);
    Remplir(AChamps, "IDENT", d.Ident);
    Remplir(AChamps, "IDENTARTICLE", uint32_t(d.IdentArticle));
    Remplir(AChamps, "GENRE", genre);
    Remplir(AChamps, "PLACEDEBUT", d.PlaceDebut);
    Remplir(AChamps, "PLACEFIN", d.PlaceFin);
    Remplir(AChamps, "DOMAINEDISPONIBILITE", d.DomaineDisponibilite);
}

// Two resources: IDENTRESSOURCE1, IDENTRESSOURCE2, both required.
void DeclarerDeuxRessources(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees, const char* ATable,
                            const char* APK, const char* AFK1, const char* AFK2, const char* AIndex) {
    using namespace colonnessql;
    AStructure.FNomTable = QString::fromLatin1(ATable);
    auto* ident = AjouterColonne<TStructureChampCardinal>(AStructure, "IDENT", true);
    AStructure.SetContraintePK({QString::fromLatin1(APK), {ident}});
    auto* r1 = AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE1", AFK1, TXiRessource::Classe(), true);
    auto* r2 = AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE2", AFK2, TXiRessource::Classe(), true);
    AStructure.AjouterIndex({QString::fromLatin1(AIndex), {r1, r2}, true});
}

void RemplirDeuxRessources(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& l = *static_cast<const TypeNetLiensPartie*>(AArticleNet);
    Remplir(AChamps, "IDENT", l.Ident);
    Remplir(AChamps, "IDENTRESSOURCE1", l.IdentRessource1);
    Remplir(AChamps, "IDENTRESSOURCE2", l.IdentRessource2);
}

template <class TNet>
void LireLiensPartie(TBaseXi* ABaseXi, const TXiClientServeur_* AXi, const TNet& AArticleNet, TypeLiensPartie& AArticle,
                     Ref<IErreur>& AErreur) {
    auto* ressources = TableDeBase<TXiRessource>(ABaseXi);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroRessource1 = Lire(ressources, AArticleNet.IdentRessource1, AXi, AErreur);
    AArticle.NumeroRessource2 = Lire(ressources, AArticleNet.IdentRessource2, AXi, AErreur);
}

// The kind, code and name copied from the resource record; left as they are when it is absent.
void CopierRessource(const TXiRessource* ARessources, uint32_t ANumero, TypeGenreRessource& AGenre, QString& ACode,
                     QString& ANom) {
    const TypeRessource* ressource = ARessources ? ARessources->ArticleDeNumero(ANumero, cAbsentNil) : nullptr;
    if (!ressource)
        return;
    AGenre = ressource->Genre;
    ACode = ressource->Code;
    ANom = ressource->Nom;
}

template <class TNet>
void LireRelationRessources(TBaseXi* ABaseXi, const TXiClientServeur_* AXi, const TNet& AArticleNet,
                            TypeRelationRessources& AArticle, bool AModification, Ref<IErreur>& AErreur) {
    auto* ressources = TableDeBase<TXiRessource>(ABaseXi);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroRessource1 = Lire(ressources, AArticleNet.IdentRessource1, AXi, AErreur);
    AArticle.NumeroRessource2 = Lire(ressources, AArticleNet.IdentRessource2, AXi, AErreur);
    CopierRessource(ressources, AArticle.NumeroRessource1, AArticle.GenreRessource1, AArticle.CodeRessource1,
                    AArticle.NomRessource1);
    CopierRessource(ressources, AArticle.NumeroRessource2, AArticle.GenreRessource2, AArticle.CodeRessource2,
                    AArticle.NomRessource2);
    if (!AModification) {
        AArticle.EstExtrait = false;
        AArticle.EstVisualisable = true;
    }
}

} // namespace netpartitions

// ---- Partitions

void TNetPartition::NetVersArticle(const TypeNetPartition& AArticleNet, TypePartition& AArticle, bool,
                                   Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.NumeroClasse = netpartitions::Lire(netpartitions::TableDeBase<TXiRessource>(BaseXi()),
                                                AArticleNet.IdentClasse, Table(), AErreur);
    AArticle.CouleurParties = AArticleNet.CouleurParties;
}

void TNetPartition::ArticleVersNet(const TypePartition& AArticle, TypeNetPartition& AArticleNet, uint32_t,
                                   Ref<IErreur>& AErreur) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.IdentClasse = netpartitions::Ecrire(netpartitions::TableDeBase<TXiRessource>(BaseXi()),
                                                    AArticle.NumeroClasse, Table(), AErreur);
    AArticleNet.CouleurParties = AArticle.CouleurParties;
}

bool TNetPartition::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_PARTITION");
    AjouterIdent(AStructure);
    auto* nom = AjouterChaine(AStructure, "NOM", 30);
    auto* classe = AjouterReference(AStructure, ATablesDeclarees, "IDENTCLASSE", "FK_PARTITIONRESSOURCE",
                                    TXiRessource::Classe(), true);
    AjouterColonne<TStructureChampCouleur>(AStructure, "COULEURPARTIES", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PARTITION"), {nom, classe}, true});
    return true;
}

void TNetPartition::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& p = *static_cast<const TypeNetPartition*>(AArticleNet);
    Remplir(AChamps, "IDENT", p.Ident);
    Remplir(AChamps, "NOM", p.Nom);
    Remplir(AChamps, "IDENTCLASSE", p.IdentClasse);
    Remplir(AChamps, "COULEURPARTIES", int32_t(p.CouleurParties));
}

// ---- Links between parts

void TNetLiensPartie::NetVersArticle(const TypeNetLiensPartie& AArticleNet, TypeLiensPartie& AArticle, bool,
                                     Ref<IErreur>& AErreur) {
    netpartitions::LireLiensPartie(BaseXi(), Table(), AArticleNet, AArticle, AErreur);
}

void TNetLiensPartieAvant10_0_0::NetVersArticle(const TypeNetLiensPartieAvant10_0_0& AArticleNet,
                                                TypeLiensPartie& AArticle, bool, Ref<IErreur>& AErreur) {
    netpartitions::LireLiensPartie(BaseXi(), Table(), AArticleNet, AArticle, AErreur);
}

void TNetLiensPartie::ArticleVersNet(const TypeLiensPartie& AArticle, TypeNetLiensPartie& AArticleNet, uint32_t,
                                     Ref<IErreur>& AErreur) {
    auto* ressources = netpartitions::TableDeBase<TXiRessource>(BaseXi());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentRessource1 = netpartitions::Ecrire(ressources, AArticle.NumeroRessource1, Table(), AErreur);
    AArticleNet.IdentRessource2 = netpartitions::Ecrire(ressources, AArticle.NumeroRessource2, Table(), AErreur);
}

bool TNetLiensPartie::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    netpartitions::DeclarerDeuxRessources(AStructure, ATablesDeclarees, "ZVN_LIENSPARTIE", "PK_ZVN_LIENSPARTIE",
                                          "FK_LIENSPARTIERESSOURCE1", "FK_LIENSPARTIERESSOURCE2", "IX_ZVN_LIENSPARTIE");
    return true;
}

void TNetLiensPartie::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    netpartitions::RemplirDeuxRessources(AChamps, AArticleNet);
}

// ---- Time slots

void TNetDisponibiliteCours::NetVersArticle(const TypeNetDisponibilite& AArticleNet, TypeDisponibiliteCours& AArticle,
                                            bool, Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Genre = AArticleNet.Genre;
    AArticle.PlaceDebut = AArticleNet.PlaceDebut;
    AArticle.PlaceFin = AArticleNet.PlaceFin;
    AArticle.DomaineDisponibilite = AArticleNet.DomaineDisponibilite;
    AArticle.Persistance = TypePersistance::epBase;
    AArticle.NumeroCours = netpartitions::Lire(netpartitions::TableDeBase<TXiCours>(BaseXi()),
                                               uint32_t(AArticleNet.IdentArticle), Table(), AErreur);
    netpartitions::ConvertirPlacesDisponibilite(BaseXi(), AArticle.PlaceDebut, AArticle.PlaceFin, AErreur);
}

void TNetDisponibiliteCours::ArticleVersNet(const TypeDisponibiliteCours& AArticle, TypeNetDisponibilite& AArticleNet,
                                            uint32_t, Ref<IErreur>& AErreur) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentArticle = int32_t(
        netpartitions::Ecrire(netpartitions::TableDeBase<TXiCours>(BaseXi()), AArticle.NumeroCours, Table(), AErreur));
    AArticleNet.Genre = AArticle.Genre;
    AArticleNet.PlaceDebut = AArticle.PlaceDebut;
    AArticleNet.PlaceFin = AArticle.PlaceFin;
    AArticleNet.DomaineDisponibilite = AArticle.DomaineDisponibilite;
}

bool TNetDisponibiliteCours::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    netpartitions::DeclarerDisponibilite(AStructure, ATablesDeclarees, "ZVN_DISPONIBILITECOURS",
                                         "FK_DISPONIBILITECOURSCOURS", TXiCours::Classe());
    return true;
}

void TNetDisponibiliteCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    netpartitions::RemplirDisponibilite(AChamps, AArticleNet);
}

void TNetDisponibiliteRessource::NetVersArticle(const TypeNetDisponibilite& AArticleNet,
                                                TypeDisponibiliteRessource& AArticle, bool, Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Genre = AArticleNet.Genre;
    AArticle.PlaceDebut = AArticleNet.PlaceDebut;
    AArticle.PlaceFin = AArticleNet.PlaceFin;
    AArticle.DomaineDisponibilite = AArticleNet.DomaineDisponibilite;
    AArticle.NumeroRessource = netpartitions::Lire(netpartitions::TableDeBase<TXiRessource>(BaseXi()),
                                                   uint32_t(AArticleNet.IdentArticle), Table(), AErreur);
    netpartitions::ConvertirPlacesDisponibilite(BaseXi(), AArticle.PlaceDebut, AArticle.PlaceFin, AErreur);
}

void TNetDisponibiliteRessource::ArticleVersNet(const TypeDisponibiliteRessource& AArticle,
                                                TypeNetDisponibilite& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentArticle = int32_t(netpartitions::Ecrire(netpartitions::TableDeBase<TXiRessource>(BaseXi()),
                                                             AArticle.NumeroRessource, Table(), AErreur));
    AArticleNet.Genre = AArticle.Genre;
    AArticleNet.PlaceDebut = AArticle.PlaceDebut;
    AArticleNet.PlaceFin = AArticle.PlaceFin;
    AArticleNet.DomaineDisponibilite = AArticle.DomaineDisponibilite;
}

bool TNetDisponibiliteRessource::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                   TStructureTable& AStructure) {
    netpartitions::DeclarerDisponibilite(AStructure, ATablesDeclarees, "ZVN_DISPONIBILITERESSOURCE",
                                         "FK_DISPONIBILITERESSOURCERESS", TXiRessource::Classe());
    return true;
}

void TNetDisponibiliteRessource::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    netpartitions::RemplirDisponibilite(AChamps, AArticleNet);
}

// ---- Subjects of a resource

void TNetRelationRessourceMatiere::NetVersArticle(const TypeNetRelationRessourceMatiere& AArticleNet,
                                                  TypeRelationRessourceMatiere& AArticle, bool, Ref<IErreur>& AErreur) {
    using namespace netpartitions;
    auto* matieres = TableDeBase<TXiMatiere>(BaseXi());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.GenreRessource = AArticleNet.GenreRessource;
    AArticle.NumeroRessource = Lire(TableDeBase<TXiRessource>(BaseXi()), AArticleNet.IdentRessource, Table(), AErreur);
    AArticle.NumeroMatiere = Lire(matieres, AArticleNet.IdentMatiere, Table(), AErreur);
    AArticle.NumeroMatierePerso = IdentVersNumero(matieres, AArticleNet.IdentMatierePerso, false, Table(), AErreur);
}

void TNetRelationRessourceMatiere::ArticleVersNet(const TypeRelationRessourceMatiere& AArticle,
                                                  TypeNetRelationRessourceMatiere& AArticleNet, uint32_t,
                                                  Ref<IErreur>& AErreur) {
    using namespace netpartitions;
    auto* matieres = TableDeBase<TXiMatiere>(BaseXi());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.GenreRessource = AArticle.GenreRessource;
    AArticleNet.IdentRessource =
        Ecrire(TableDeBase<TXiRessource>(BaseXi()), AArticle.NumeroRessource, Table(), AErreur);
    AArticleNet.IdentMatiere = Ecrire(matieres, AArticle.NumeroMatiere, Table(), AErreur);
    AArticleNet.IdentMatierePerso = NumeroVersIdent(matieres, AArticle.NumeroMatierePerso, false, Table(), AErreur);
}

bool TNetRelationRessourceMatiere::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                     TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_RESSOURCEMATIERE");
    auto* ident = AjouterColonne<TStructureChampCardinal>(AStructure, "IDENT", true);
    AStructure.SetContraintePK({QStringLiteral("PK_ZVN_REL_RESSMATIERE"), {ident}});
    auto* genre = AjouterChaine(AStructure, "GENRERESSOURCE", 50, true);
    auto* ressource = AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", "FK_REL_RESSMATIERERESS",
                                       TXiRessource::Classe(), true);
    auto* matiere = AjouterReference(AStructure, ATablesDeclarees, "IDENTMATIERE", "FK_REL_RESSMATIEREMATIERE",
                                     TXiMatiere::Classe(), true);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTMATIEREPERSO", "FK_REL_RESSMATIEREMATPERS",
                     TXiMatiere::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REL_RESSMATIERE"), {genre, ressource, matiere}, true});
    return true;
}

void TNetRelationRessourceMatiere::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& r = *static_cast<const TypeNetRelationRessourceMatiere*>(AArticleNet);
    QString genre;
    IdentifiantDeGenreRessource(r.GenreRessource, genre);
    Remplir(AChamps, "IDENT", r.Ident);
    Remplir(AChamps, "GENRERESSOURCE", genre);
    Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
    Remplir(AChamps, "IDENTMATIERE", r.IdentMatiere);
    Remplir(AChamps, "IDENTMATIEREPERSO", r.IdentMatierePerso);
}

// ---- Partitions of a resource

void TNetRelationRessourcePartition::NetVersArticle(const TypeNetRelationRessourcePartition& AArticleNet,
                                                    TypeRelationRessourcePartition& AArticle, bool,
                                                    Ref<IErreur>& AErreur) {
    using namespace netpartitions;
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroRessource = Lire(TableDeBase<TXiRessource>(BaseXi()), AArticleNet.IdentRessource, Table(), AErreur);
    AArticle.NumeroPartition = Lire(TableDeBase<TXiPartition>(BaseXi()), AArticleNet.IdentPartition, Table(), AErreur);
}

void TNetRelationRessourcePartition::ArticleVersNet(const TypeRelationRessourcePartition& AArticle,
                                                    TypeNetRelationRessourcePartition& AArticleNet, uint32_t,
                                                    Ref<IErreur>& AErreur) {
    using namespace netpartitions;
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentRessource =
        Ecrire(TableDeBase<TXiRessource>(BaseXi()), AArticle.NumeroRessource, Table(), AErreur);
    AArticleNet.IdentPartition =
        Ecrire(TableDeBase<TXiPartition>(BaseXi()), AArticle.NumeroPartition, Table(), AErreur);
}

bool TNetRelationRessourcePartition::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                       TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_RESSOURCEPARTITION");
    auto* ident = AjouterColonne<TStructureChampCardinal>(AStructure, "IDENT", true);
    AStructure.SetContraintePK({QStringLiteral("PK_ZVN_REL_RESSPARTITION"), {ident}});
    auto* ressource = AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", "FK_REL_RESSPARTITIONRESS",
                                       TXiRessource::Classe(), true);
    auto* partition = AjouterReference(AStructure, ATablesDeclarees, "IDENTPARTITION", "FK_REL_RESSPARTITIONPART",
                                       TXiPartition::Classe(), true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_REL_RESSPARTITION"), {ressource, partition}, true});
    return true;
}

void TNetRelationRessourcePartition::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& r = *static_cast<const TypeNetRelationRessourcePartition*>(AArticleNet);
    Remplir(AChamps, "IDENT", r.Ident);
    Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
    Remplir(AChamps, "IDENTPARTITION", r.IdentPartition);
}

// ---- Links between two resources

void TNetRelationRessources::NetVersArticle(const TypeNetRelationRessources& AArticleNet,
                                            TypeRelationRessources& AArticle, bool AModification,
                                            Ref<IErreur>& AErreur) {
    netpartitions::LireRelationRessources(BaseXi(), Table(), AArticleNet, AArticle, AModification, AErreur);
}

void TNetRelationRessourcesAvant10_0_0::NetVersArticle(const TypeNetRelationRessourcesAvant10_0_0& AArticleNet,
                                                       TypeRelationRessources& AArticle, bool AModification,
                                                       Ref<IErreur>& AErreur) {
    netpartitions::LireRelationRessources(BaseXi(), Table(), AArticleNet, AArticle, AModification, AErreur);
}

void TNetRelationRessources::ArticleVersNet(const TypeRelationRessources& AArticle,
                                            TypeNetRelationRessources& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* ressources = netpartitions::TableDeBase<TXiRessource>(BaseXi());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentRessource1 = netpartitions::Ecrire(ressources, AArticle.NumeroRessource1, Table(), AErreur);
    AArticleNet.IdentRessource2 = netpartitions::Ecrire(ressources, AArticle.NumeroRessource2, Table(), AErreur);
}

bool TNetRelationRessources::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    netpartitions::DeclarerDeuxRessources(AStructure, ATablesDeclarees, "ZVN_REL_RESSOURCES", "PK_ZVN_REL_RESSOURCES",
                                          "FK_REL_RESSOURCESRESS1", "FK_REL_RESSOURCESRESS2", "IX_ZVN_REL_RESSOURCES");
    return true;
}

void TNetRelationRessources::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    netpartitions::RemplirDeuxRessources(AChamps, AArticleNet);
}

// ---- Frozen copies of resources

void TNetRessourceHistorique::NetVersArticle(const TypeNetRessourceHistorique& AArticleNet,
                                             TypeRessourceHistorique& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Genre = AArticleNet.Genre;
    AArticle.Code = AArticleNet.Code;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.Prenom = AArticleNet.Prenom;
    AArticle.ECTSAttributionParModule = AArticleNet.ECTSAttributionParModule;
    AArticle.ECTSAvecRattrapage = AArticleNet.ECTSAvecRattrapage;
    AArticle.ECTSNoteSeuilRattrapage = AArticleNet.ECTSNoteSeuilRattrapage;
}

void TNetRessourceHistorique::ArticleVersNet(const TypeRessourceHistorique& AArticle,
                                             TypeNetRessourceHistorique& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Genre = AArticle.Genre;
    AArticleNet.Code = AArticle.Code;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.Prenom = AArticle.Prenom;
    AArticleNet.ECTSAttributionParModule = AArticle.ECTSAttributionParModule;
    AArticleNet.ECTSAvecRattrapage = AArticle.ECTSAvecRattrapage;
    AArticleNet.ECTSNoteSeuilRattrapage = AArticle.ECTSNoteSeuilRattrapage;
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetPartition() {
    static const TDeclarationNetXi declaration{
        &TXiPartition::Classe(), QStringLiteral("PARTITION"), {}, FabriqueNetXi<TNetPartition>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetLiensPartie() {
    static const TDeclarationNetXi declaration{&TXiLiensPartie::Classe(),
                                               QStringLiteral("LIENSPARTIE"),
                                               {5, 0, 0, 0},
                                               FabriqueNetXi<TNetLiensPartie>,
                                               {{{10, 0, 0}, FabriqueNetXi<TNetLiensPartieAvant10_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetDisponibiliteCours() {
    static const TDeclarationNetXi declaration{&TXiDisponibiliteCours::Classe(),
                                               QStringLiteral("DISPONIBILITECOURS"),
                                               {},
                                               FabriqueNetXi<TNetDisponibiliteCours>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetDisponibiliteRessource() {
    static const TDeclarationNetXi declaration{&TXiDisponibiliteRessource::Classe(),
                                               QStringLiteral("DISPONIBILITERESSOURCE"),
                                               {},
                                               FabriqueNetXi<TNetDisponibiliteRessource>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationRessourceMatiere() {
    static const TDeclarationNetXi declaration{&TXiRelationRessourceMatiere::Classe(),
                                               QStringLiteral("RELATIONRESSOURCEMATIERE"),
                                               {5, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationRessourceMatiere>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationRessourcePartition() {
    static const TDeclarationNetXi declaration{&TXiRelationRessourcePartition::Classe(),
                                               QStringLiteral("RELATIONRESSOURCEPARTITION"),
                                               {8, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationRessourcePartition>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationRessources() {
    static const TDeclarationNetXi declaration{&TXiRelationRessources::Classe(),
                                               QStringLiteral("RELATIONRESSOURCES"),
                                               {},
                                               FabriqueNetXi<TNetRelationRessources>,
                                               {{{10, 0, 0}, FabriqueNetXi<TNetRelationRessourcesAvant10_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRessourceHistorique() {
    static const TDeclarationNetXi declaration{&TXiRessourceHistorique::Classe(),
                                               QStringLiteral("RESSOURCEHISTORIQUE"),
                                               {12, 0, 0, 0},
                                               FabriqueNetXi<TNetRessourceHistorique>};
    return declaration;
}

} // namespace zv
