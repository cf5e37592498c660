#include "model/curricula/programmes.h"

#include "foundation/text/format.h"
#include "model/documents/fichierexterne.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "platform/chemins.h"

#include <QtCore/QDir>

namespace zv {

QString CheminDocumentDansDossier(TXiFichierExterne* AFichiers, uint32_t AGenre, uint32_t AIdent,
                                  const QString& ANomFichier) {
    const QString ident = QString::number(AIdent);
    const QString relatif = ident + QLatin1Char('\\') + ANomFichier;
    bool accepte = !ANomFichier.isEmpty() && !EstCheminAbsolu(ANomFichier);
    if (accepte) {
        // Below the owner's folder, whatever the kind's folder is.
        const QString racine = QLatin1Char('/') + ident;
        const QString chemin = QDir::cleanPath(racine + QLatin1Char('/') + CheminWindowsVersNatif(ANomFichier));
        accepte = chemin != racine && EstDansDossier(racine, chemin);
    }
    const QString dossier = accepte && AFichiers ? AFichiers->RepertoireDuGenre(AGenre) : QString();
    if (accepte && !dossier.isEmpty()) {
        QString resolu;
        accepte = ResoudreDansDossier(dossier + QLatin1Char('/') + ident, ANomFichier, resolu);
    }
    if (!accepte)
        throw Exception(Format(QStringLiteral("Chemin de fichier externe refusé : %s"), {relatif}));
    return relatif;
}

// ---- Programmes

TXiProgramme::TXiProgramme(TXiRessource* AXiRessource)
    : FXiRessource(AXiRessource),
      FIndexRessourceNom(CreerIndex(true, {QStringLiteral("NoRessource"), QStringLiteral("Nom")})) {}

void TXiProgramme::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NoRessource"), FXiRessource, false);
}

uint32_t TXiProgramme::ProgrammeDeRessourceEtNom(uint32_t ARessource, const QString& ANom) const {
    TypeProgramme cle;
    cle.NoRessource = ARessource;
    cle.Nom = ANom;
    return FIndexRessourceNom->ChercherNumero(&cle, 2);
}

// ---- Content items

namespace programmes {

TypeModeIndexation DeclarationContenuNomme(void* AXi, const void* AArticle) {
    return static_cast<const TXiProgrammeContenu*>(AXi)->ContenuEstNomme(
               *static_cast<const TypeProgrammeContenu*>(AArticle))
               ? TypeModeIndexation::modeUnique
               : TypeModeIndexation::modeNonIndexe;
}

} // namespace programmes

TXiProgrammeContenu::TXiProgrammeContenu(TXiProgramme* AXiProgramme)
    : FXiProgramme(AXiProgramme),
      FIndexProgrammeNom(CreerIndexDeclare({QStringLiteral("NoProgramme"), QStringLiteral("Nom")},
                                           programmes::DeclarationContenuNomme, this)),
      FIndexProgrammeOrdre(CreerIndex(false, {QStringLiteral("NoProgramme"), QStringLiteral("NoOrdre")})) {}

void TXiProgrammeContenu::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NoProgramme"), FXiProgramme, false);
}

uint32_t TXiProgrammeContenu::ContenuDeProgrammeEtOrdre(uint32_t AProgramme, int32_t AOrdre) const {
    TypeProgrammeContenu cle;
    cle.NoProgramme = AProgramme;
    cle.NoOrdre = AOrdre;
    return FIndexProgrammeOrdre->ChercherNumero(&cle, 2);
}

int32_t TXiProgrammeContenu::DelaiDeContenu(uint32_t ANumero) const {
    const TypeProgrammeContenu* contenu = ArticleDeNumero(ANumero, cAbsentNil);
    return contenu ? contenu->Delai : -1;
}

uint32_t TXiProgrammeContenu::RessourceDeContenu(uint32_t ANumero) const {
    return FXiProgramme ? FXiProgramme->RessourceDeProgramme(ProgrammeDeContenu(ANumero)) : 0;
}

int32_t TXiProgrammeContenu::NbSeancesDeProgramme(uint32_t AProgramme) const {
    int32_t total = 0;
    for (uint32_t numero : ContenusDeProgramme(AProgramme))
        total += Donnees(numero)->NbSeance;
    return total;
}

QString TXiProgrammeContenu::SeancesDeContenu(uint32_t ANumero) const {
    const TypeProgrammeContenu* contenu = ArticleDeNumero(ANumero, cAbsentNil);
    const int32_t ordre = contenu ? contenu->NoOrdre : 0;
    const int32_t nombre = contenu ? contenu->NbSeance : 0;
    int32_t avant = 0;
    for (uint32_t numero : ContenusDeProgramme(contenu ? contenu->NoProgramme : 0)) {
        const TypeProgrammeContenu* autre = Donnees(numero);
        if (autre->NoOrdre < ordre)
            avant += autre->NbSeance;
    }
    QString texte = QStringLiteral("s") + QString::number(avant + 1);
    if (nombre > 1)
        texte += QStringLiteral(" - s") + QString::number(avant + nombre);
    return texte;
}

// ---- Attachments of programmes to teaching services

TXiRelationProgrammeRessource::TXiRelationProgrammeRessource(TXiMatiere* AXiMatiere, TXiProgramme* AXiProgramme,
                                                             TXiRessource* AXiRessource)
    : FXiMatiere(AXiMatiere), FXiProgramme(AXiProgramme), FXiRessource(AXiRessource) {
    CreerIndex(true, {QStringLiteral("NumeroProgramme"), QStringLiteral("NumeroMatiere"), QStringLiteral("IdentRPR"),
                      QStringLiteral("NumeroRessource")});
    CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("NumeroProgramme")});
    FIndexProgrammeRPR = CreerIndex(false, {QStringLiteral("NumeroProgramme"), QStringLiteral("IdentRPR")});
    FIndexMatiere = CreerIndex(false, {QStringLiteral("NumeroMatiere")});
    FIndexRPR = CreerIndex(false, {QStringLiteral("IdentRPR")});
}

void TXiRelationProgrammeRessource::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroMatiere"), FXiMatiere, false);
    DeclarerReference(QStringLiteral("NumeroProgramme"), FXiProgramme, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

TypeEnsembleCardinal TXiRelationProgrammeRessource::ProgrammesDeMatiere(uint32_t AMatiere) const {
    TypeEnsembleCardinal programmes;
    for (uint32_t numero : RelationsProgrammeRessourceDeMatiere(AMatiere))
        programmes.Add(Donnees(numero)->NumeroProgramme);
    return programmes;
}

int32_t TXiRelationProgrammeRessource::NombreAttachementsDeProgramme(uint32_t AProgramme) const {
    int32_t nombre = 0;
    bool premier = true;
    uint32_t precedent = 0;
    for (uint32_t numero : RelationsDeProgramme(AProgramme)) {
        const uint32_t rpr = Donnees(numero)->IdentRPR;
        if (premier || rpr != precedent)
            ++nombre;
        premier = false;
        precedent = rpr;
    }
    return nombre;
}

// ---- Attached documents

TXiDocumentJoint::TXiDocumentJoint(TXiFichierExterne* AXiFichierExterne, TXiRessource* AXiRessource)
    : FXiFichierExterne(AXiFichierExterne), FXiRessource(AXiRessource),
      FIndexRessource(CreerIndex(false, {QStringLiteral("NumeroRessource")})) {
    CreerIndex(false, {QStringLiteral("NumeroFichierExterne")});
}

void TXiDocumentJoint::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroFichierExterne"), FXiFichierExterne, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

void TXiDocumentJoint::CheminDocumentJoint(uint32_t ARessource, const QString& ANomFichier, QString& AChemin) const {
    const uint32_t ident = FXiRessource->IdentDepuisNumeroExistant(ARessource);
    AChemin = CheminDocumentDansDossier(FXiFichierExterne, genres_fichier_externe::DocJoint, ident, ANomFichier);
}

TXiRelationDocumentJoint::TXiRelationDocumentJoint(TXiDocumentJoint* AXiDocument, TXiProgrammeContenu* AXiContenu)
    : FXiDocument(AXiDocument), FXiContenu(AXiContenu) {
    CreerIndex(true, {QStringLiteral("NumeroDocumentJoint"), QStringLiteral("NumeroProgrammeContenu")});
    FIndexContenu = CreerIndex(false, {QStringLiteral("NumeroProgrammeContenu")});
}

void TXiRelationDocumentJoint::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroDocumentJoint"), FXiDocument, false);
    DeclarerReference(QStringLiteral("NumeroProgrammeContenu"), FXiContenu, false);
}

TCardinalDynArray TXiRelationDocumentJoint::DocumentsDeContenu(uint32_t AContenu) const {
    TCardinalDynArray documents;
    for (uint32_t numero :
         NumerosDeCle(FIndexContenu, &TypeRelationDocumentJoint::NumeroProgrammeContenu, AContenu))
        documents.append(Donnees(numero)->NumeroDocumentJoint);
    return documents;
}

// ---- Web addresses of content items

TXiRelationURLProgrammeContenu::TXiRelationURLProgrammeContenu(TXiProgrammeContenu* AXiContenu, TXiURL* AXiURL)
    : FXiContenu(AXiContenu), FXiURL(AXiURL),
      FIndexContenuURL(CreerIndex(true, {QStringLiteral("NumeroProgrammeContenu"), QStringLiteral("NumeroURL")})),
      FIndexURL(CreerIndex(false, {QStringLiteral("NumeroURL")})) {}

void TXiRelationURLProgrammeContenu::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroProgrammeContenu"), FXiContenu, false);
    DeclarerReference(QStringLiteral("NumeroURL"), FXiURL, false);
}

uint32_t TXiRelationURLProgrammeContenu::RelationURLDe(uint32_t AContenu, uint32_t AURL) const {
    const TypeRelationURLProgrammeContenu cle{0, AContenu, AURL};
    return FIndexContenuURL->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiRelationURLProgrammeContenu::URLsDeContenu(uint32_t AContenu) const {
    TCardinalDynArray urls;
    for (uint32_t numero :
         NumerosDeCle(FIndexContenuURL, &TypeRelationURLProgrammeContenu::NumeroProgrammeContenu, AContenu))
        urls.append(Donnees(numero)->NumeroURL);
    return urls;
}

TCardinalDynArray TXiRelationURLProgrammeContenu::ContenusDeURL(uint32_t AURL) const {
    TCardinalDynArray contenus;
    for (uint32_t numero : RelationsDeURL(AURL))
        contenus.append(Donnees(numero)->NumeroProgrammeContenu);
    return contenus;
}

QString TXiRelationURLProgrammeContenu::TexteURLsDeContenu(uint32_t AContenu) const {
    QString texte;
    for (uint32_t url : URLsDeContenu(AContenu)) {
        if (!texte.isEmpty())
            texte += QStringLiteral(", ");
        texte += FXiURL ? FXiURL->NomDeURL(url) : QString();
    }
    return texte;
}

bool TXiRelationURLProgrammeContenu::URLUtiliseeParRessource(uint32_t AURL, uint32_t ARessource) const {
    for (uint32_t contenu : ContenusDeURL(AURL))
        if (FXiContenu && FXiContenu->RessourceDeContenu(contenu) == ARessource)
            return true;
    return false;
}

} // namespace zv
