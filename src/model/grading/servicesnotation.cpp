#include "model/grading/servicesnotation.h"

#include "model/parameters/parametresbase.h"

#include <algorithm>

namespace zv {

TypeNote MoitieDuBareme(const TParametresNotation* AParametres) {
    if (!AParametres)
        return 0;
    return TypeNote(DiviserSommeParEntier(ComposerSomme(uint32_t(AParametres->GetBaremeNotation()), 0), 2));
}

// ---- Services

TXiServiceNotation::TXiServiceNotation(const TParametresNotation* AParametres, const IMatieresNotation* AMatieres)
    : FParametres(AParametres), FMatieres(AMatieres), FIndexMatiere(CreerIndex(false, {QStringLiteral("NumeroMatiere")})) {}

void TXiServiceNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroMatiere"), FMatieres->XiMatieres(), false);
}

void TXiServiceNotation::InitialiserArticle(TypeServiceNotation& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.AvecParamParDefaut = true;
    AArticle.OptionsBulletin.Init(true);
    AArticle.OptionsBulletin.AppreciationParSousService = false;
    AArticle.MoyenneEliminatoireECTS = NoteIndefinie;
    AArticle.NombrePointsECTS = 0;
    AArticle.MoyenneSeuilECTS = MoitieDuBareme(FParametres);
    AArticle.Facultatif = false;
}

QString TXiServiceNotation::LibelleDeService(uint32_t ANumero) const {
    const TypeServiceNotation* service = ArticleDeNumero(ANumero, cAbsentNil);
    return service ? FMatieres->LibelleDeMatiere(service->NumeroMatiere) : QString();
}

TypeNote TXiServiceNotation::MoyenneEliminatoireECTSDeService(uint32_t ANumero) const {
    const TypeServiceNotation* service = ArticleDeNumero(ANumero, cAbsentNil);
    return service ? service->MoyenneEliminatoireECTS : NoteIndefinie;
}

// ---- Sub-services

TXiRelationServicesNotation::TXiRelationServicesNotation(TXiServiceNotation* AServices)
    : FServices(AServices), FIndexFils(CreerIndex(true, {QStringLiteral("NumeroFils")})),
      FIndexPereFils(CreerIndex(true, {QStringLiteral("NumeroPere"), QStringLiteral("NumeroFils")})) {}

void TXiRelationServicesNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroFils"), FServices, false);
    DeclarerReference(QStringLiteral("NumeroPere"), FServices, false);
}

uint32_t TXiRelationServicesNotation::RelationDePereEtFils(uint32_t APere, uint32_t AFils) const {
    TypeRelationServicesNotation cle;
    cle.NumeroPere = APere;
    cle.NumeroFils = AFils;
    return NumeroDeCles(FIndexPereFils, cle, 2);
}

// ---- Resources of a service

TXiRelationRessourceServiceNotation::TXiRelationRessourceServiceNotation(const IRessourcesNotation* ARessources,
                                                                         TXiServiceNotation* AServices)
    : FRessources(ARessources), FServices(AServices),
      FIndexRessourceService(
          CreerIndex(true, {QStringLiteral("NumeroRessource"), QStringLiteral("NumeroServiceNotation")})),
      FIndexService(CreerIndex(false, {QStringLiteral("NumeroServiceNotation")})),
      FIndexRessource(CreerIndex(false, {QStringLiteral("NumeroRessource")})) {}

void TXiRelationRessourceServiceNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroRessource"), FRessources->XiRessources(), false);
    DeclarerReference(QStringLiteral("NumeroServiceNotation"), FServices, false);
}

uint32_t TXiRelationRessourceServiceNotation::RelationDe(uint32_t ARessource, uint32_t AService) const {
    TypeRelationRessourceServiceNotation cle;
    cle.NumeroRessource = ARessource;
    cle.NumeroServiceNotation = AService;
    return NumeroDeCles(FIndexRessourceService, cle, 2);
}

TCardinalDynArray TXiRelationRessourceServiceNotation::ServicesDeRessource(uint32_t ARessource) const {
    return ChampsDeNumeros(*this,
                           NumerosDeCle(FIndexRessourceService, &TypeRelationRessourceServiceNotation::NumeroRessource,
                                        ARessource),
                           &TypeRelationRessourceServiceNotation::NumeroServiceNotation);
}

TypeEnsembleCardinal TXiRelationRessourceServiceNotation::RessourcesDeServiceParGenres(
    uint32_t AService, const QList<TypeGenreRessource>& AGenres) const {
    TypeEnsembleCardinal ressources;
    if (AGenres.isEmpty())
        return ressources;
    for (uint32_t ressource : RessourcesDeService(AService)) {
        TypeGenreRessource genre{};
        if (FRessources->GenreDeRessource(ressource, genre) && AGenres.contains(genre))
            ressources.Add(ressource);
    }
    return ressources;
}

// ---- Kinds of grading

TXiGenreNotation::TXiGenreNotation() : FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})) {}

uint32_t TXiGenreNotation::GenreDeLibelle(const QString& ALibelle) const {
    for (uint32_t numero : NumerosDeCle(FIndexLibelle, &TypeGenreNotation::Libelle, ALibelle))
        if (Donnees(numero)->Libelle == ALibelle)
            return numero;
    return 0;
}

uint32_t TXiGenreNotation::CouleurDeGenre(uint32_t ANumero) const {
    const TypeGenreNotation* genre = ArticleDeNumero(ANumero, cAbsentNil);
    return genre ? genre->Couleur : cCouleurAucune;
}

QString TXiGenreNotation::AbreviationsDeGenres(const TCardinalDynArray& AGenres) const {
    if (AGenres.size() == 1 && AbreviationDeGenre(AGenres.first()).isEmpty())
        return QStringLiteral("\"\"");
    QStringList textes;
    for (uint32_t genre : AGenres) {
        QString abreviation = AbreviationDeGenre(genre);
        const bool aCiter = std::any_of(abreviation.cbegin(), abreviation.cend(), [](QChar c) {
            return c.unicode() <= u' ' || c == u'"' || c == u'-';
        });
        if (aCiter)
            abreviation = QLatin1Char('"') + abreviation.replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                          QLatin1Char('"');
        textes.append(abreviation);
    }
    return textes.join(QLatin1Char('-'));
}

TCardinalDynArray TXiGenreNotation::GenresOrdonnes() const {
    TCardinalDynArray numeros;
    ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

// ---- Kinds of a service

TXiRelationServiceNotationGenreNotation::TXiRelationServiceNotationGenreNotation(TXiGenreNotation* AGenres,
                                                                                 TXiServiceNotation* AServices)
    : FGenres(AGenres), FServices(AServices),
      FIndexServiceGenre(
          CreerIndex(true, {QStringLiteral("NumeroServiceNotation"), QStringLiteral("NumeroGenreNotation")})),
      FIndexGenre(CreerIndex(false, {QStringLiteral("NumeroGenreNotation")})) {}

void TXiRelationServiceNotationGenreNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroGenreNotation"), FGenres, false);
    DeclarerReference(QStringLiteral("NumeroServiceNotation"), FServices, false);
}

uint32_t TXiRelationServiceNotationGenreNotation::RelationDe(uint32_t AService, uint32_t AGenre) const {
    TypeRelationServiceNotationGenreNotation cle;
    cle.NumeroServiceNotation = AService;
    cle.NumeroGenreNotation = AGenre;
    return NumeroDeCles(FIndexServiceGenre, cle, 2);
}

TypeNote TXiRelationServiceNotationGenreNotation::CoefficientDeGenrePourService(uint32_t AService,
                                                                                uint32_t AGenre) const {
    const auto* relation = ArticleDeNumero(RelationDe(AService, AGenre), cAbsentNil);
    return relation ? relation->Coefficient : TypeNote(256);
}

uint32_t TXiRelationServiceNotationGenreNotation::GenreParDefautDeService(uint32_t AService) const {
    const TCardinalDynArray relations = RelationsDeService(AService);
    if (relations.isEmpty())
        return 0;
    for (qsizetype i = relations.size() - 1; i >= 0; --i)
        if (Donnees(relations[i])->Defaut)
            return Donnees(relations[i])->NumeroGenreNotation;
    return Donnees(relations.first())->NumeroGenreNotation;
}

uint32_t TXiRelationServiceNotationGenreNotation::GenreParDefautCommun(const TCardinalDynArray& AServices) const {
    if (AServices.isEmpty())
        return 0;
    const uint32_t genre = GenreParDefautDeService(AServices.first());
    for (uint32_t service : AServices)
        if (GenreParDefautDeService(service) != genre)
            return 0;
    return genre;
}

QStringList TXiRelationServiceNotationGenreNotation::LibellesGenresCommuns(const TCardinalDynArray& AServices) const {
    TypeEnsembleCardinal communs = EnsembleDeNumeros(FGenres->GenresOrdonnes());
    for (uint32_t service : AServices)
        communs = communs * EnsembleDeNumeros(GenresNotationDeService(service));
    QStringList libelles;
    for (uint32_t genre : communs)
        libelles.append(FGenres->LibelleDeGenre(genre));
    return libelles;
}

} // namespace zv
