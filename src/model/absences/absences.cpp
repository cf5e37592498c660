#include "model/absences/absences.h"

#include "foundation/text/chaineressource.h"
#include "foundation/time/semaineetplace.h"
#include "model/courses/cours.h"
#include "model/people/eleves.h"
#include "records/indexes/indexcomparaison.h"

namespace zv {

ZV_CHAINE_RESSOURCE(TableZV_MotifAbsence_RS_Justifie, u"Justifié");
ZV_CHAINE_RESSOURCE(TableZV_MotifAbsence_RS_Injustifie, u"Injustifié");

namespace absences {

QStringList ChampsAbsences(std::initializer_list<const char*> ANoms) {
    QStringList champs;
    for (const char* nom : ANoms)
        champs.append(QString::fromLatin1(nom));
    return champs;
}

} // namespace absences

void DeclarerReferenceModifiant(TXiClientServeur_& ATable, const QString& ANomChampNumero,
                                const QString& ANomChampGenre, bool ANullAutorise) {
    ATable.DeclarerReferenceParGenre(TypeInfo<TypeGenreModifiant>(), false, ANullAutorise, ANomChampGenre,
                                     ANomChampNumero);
}

// ---- Reasons

TXiMotifAbsence::TXiMotifAbsence(const TTablesModelesAbsence& AModeles)
    : FModeles(AModeles), FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})),
      FIndexParDefaut(CreerIndex(false, {QStringLiteral("EstParDefaut")})),
      FIndexLettreEleve(CreerIndex(false, {QStringLiteral("LettreTypeEleve")})),
      FIndexLettreResponsable(CreerIndex(false, {QStringLiteral("LettreTypeResponsable")})),
      FIndexSMSEleve(CreerIndex(false, {QStringLiteral("SMSTypeEleve")})),
      FIndexSMSResponsable(CreerIndex(false, {QStringLiteral("SMSTypeResponsable")})) {}

void TXiMotifAbsence::DeclarerReferences() {
    TXiListeReference::DeclarerReferences();
    if (FModeles.XiLettreType) {
        DeclarerReference(QStringLiteral("LettreTypeEleve"), FModeles.XiLettreType, true);
        DeclarerReference(QStringLiteral("LettreTypeResponsable"), FModeles.XiLettreType, true);
    }
    if (FModeles.XiSMSType) {
        DeclarerReference(QStringLiteral("SMSTypeEleve"), FModeles.XiSMSType, true);
        DeclarerReference(QStringLiteral("SMSTypeResponsable"), FModeles.XiSMSType, true);
    }
}

void TXiMotifAbsence::InitialiserArticle(TypeMotifAbsence& AArticle) {
    TXiListeReference::InitialiserArticle(AArticle);
    AArticle.Couleur = cCouleurNouveauMotif;
    AArticle.EstJustifie = true;
    AArticle.EstParDefaut = false;
}

QString TXiMotifAbsence::LibelleJustifie() { return TableZV_MotifAbsence_RS_Justifie.Texte(); }
QString TXiMotifAbsence::LibelleInjustifie() { return TableZV_MotifAbsence_RS_Injustifie.Texte(); }

int32_t TXiMotifAbsence::CouleurDeMotifAbsence(uint32_t ANumero) const {
    const TypeMotifAbsence* motif = ArticleDeNumero(ANumero, cAbsentNil);
    return motif ? motif->Couleur : cCouleurMotifAbsent;
}

// ---- Absences

TXiAbsenceEleve::TXiAbsenceEleve(TXiEleve* AXiEleve, TXiMotifAbsence* AXiMotif, const TTablesModelesAbsence& AModeles)
    : FXiEleve(AXiEleve), FXiMotif(AXiMotif), FModeles(AModeles),
      FIndexEleveFin(CreerIndex(true, absences::ChampsAbsences({"NumeroEleve", "SemaineFin", "PlaceFin"}))),
      FIndexDebut(CreerIndex(false, absences::ChampsAbsences({"SemaineDebut", "PlaceDebut"}))),
      FIndexFin(CreerIndex(false, absences::ChampsAbsences({"SemaineFin", "PlaceFin"}))),
      FIndexModifiant(CreerIndex(false, absences::ChampsAbsences({"Modifiant.Genre", "Modifiant.Numero"}))),
      FIndexLettreEleve(CreerIndex(false, {QStringLiteral("NumeroLettreTypeEleve")})),
      FIndexLettreMaitreDeStage(CreerIndex(false, {QStringLiteral("NumeroLettreTypeMaitreDeStage")})),
      FIndexLettreResponsable(CreerIndex(false, {QStringLiteral("NumeroLettreTypeResponsable")})),
      FIndexLettreResponsableDeStage(CreerIndex(false, {QStringLiteral("NumeroLettreTypeResponsableDeStage")})),
      FIndexLettreTuteur(CreerIndex(false, {QStringLiteral("NumeroLettreTypeTuteur")})),
      FIndexMotif(CreerIndex(false, {QStringLiteral("NumeroMotifAbsence")})),
      FIndexSMSEleve(CreerIndex(false, {QStringLiteral("NumeroSMSTypeEleve")})),
      FIndexSMSResponsable(CreerIndex(false, {QStringLiteral("NumeroSMSTypeResponsable")})) {}

void TXiAbsenceEleve::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    if (FXiEleve)
        DeclarerReference(QStringLiteral("NumeroEleve"), FXiEleve, false);
    if (FModeles.XiLettreType)
        for (const char* champ : {"NumeroLettreTypeEleve", "NumeroLettreTypeResponsable", "NumeroLettreTypeTuteur",
                                  "NumeroLettreTypeMaitreDeStage", "NumeroLettreTypeResponsableDeStage"})
            DeclarerReference(QString::fromLatin1(champ), FModeles.XiLettreType, true);
    if (FXiMotif)
        DeclarerReference(QStringLiteral("NumeroMotifAbsence"), FXiMotif, true);
    if (FModeles.XiSMSType) {
        DeclarerReference(QStringLiteral("NumeroSMSTypeEleve"), FModeles.XiSMSType, true);
        DeclarerReference(QStringLiteral("NumeroSMSTypeResponsable"), FModeles.XiSMSType, true);
    }
    DeclarerReferenceModifiant(*this, QStringLiteral("Modifiant.Numero"), QStringLiteral("Modifiant.Genre"), true);
}

bool TXiAbsenceEleve::Rencontre(const TypeAbsenceEleve& AAbsence, uint32_t ASemaineDebut, int32_t APlaceDebut,
                                uint32_t ASemaineFin, int32_t APlaceFin) {
    TypeIntervalSemaineEtPlace demande;
    demande.Initialize(ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, nullptr);
    TypeIntervalSemaineEtPlace absence;
    absence.Initialize(AAbsence.SemaineDebut, AAbsence.PlaceDebut, AAbsence.SemaineFin, AAbsence.PlaceFin, nullptr);
    return TypeIntervalSemaineEtPlace::Intersects(demande, absence);
}

TCardinalDynArray TXiAbsenceEleve::AbsencesDeEleveSurIntervalle(uint32_t AEleve, uint32_t ASemaineDebut,
                                                                int32_t APlaceDebut, uint32_t ASemaineFin,
                                                                int32_t APlaceFin, bool AAvecReglees,
                                                                bool AAvecNonReglees) const {
    TCardinalDynArray resultat;
    TypeAbsenceEleve cle;
    cle.NumeroEleve = AEleve;
    cle.SemaineFin = ASemaineDebut;
    cle.PlaceFin = APlaceDebut;
    TypeParcoursIndexXi parcours;
    parcours.InitSurCle(FIndexEleveFin, &cle, 3);
    while (parcours.MoveNext()) {
        const TypeAbsenceEleve* absence = Donnees(parcours.FNumero);
        if (EstNil(absence) || absence->NumeroEleve != AEleve)
            break;
        if (Rencontre(*absence, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin)
            && (absence->Reglee ? AAvecReglees : AAvecNonReglees))
            resultat.append(parcours.FNumero);
    }
    return resultat;
}

TCardinalDynArray TXiAbsenceEleve::AbsencesSurIntervalle(uint32_t ASemaineDebut, int32_t APlaceDebut,
                                                         uint32_t ASemaineFin, int32_t APlaceFin) const {
    TCardinalDynArray resultat;
    TypeAbsenceEleve cle;
    cle.SemaineFin = ASemaineDebut;
    cle.PlaceFin = APlaceDebut;
    TypeParcoursIndexXi parcours;
    parcours.InitSurCle(FIndexFin, &cle, 2);
    while (parcours.MoveNext()) {
        const TypeAbsenceEleve* absence = Donnees(parcours.FNumero);
        if (!EstNil(absence) && Rencontre(*absence, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin))
            resultat.append(parcours.FNumero);
    }
    return resultat;
}

// ---- Roll calls

TXiAppel::TXiAppel(TXiCours* AXiCours)
    : FXiCours(AXiCours), FIndexCoursSemaine(CreerIndex(true, absences::ChampsAbsences({"NumeroCours", "Semaine"}))) {}

void TXiAppel::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    if (FXiCours)
        DeclarerReference(QStringLiteral("NumeroCours"), FXiCours, false);
}

uint32_t TXiAppel::AppelDeCoursEtSemaine(uint32_t ACours, uint32_t ASemaine) const {
    TypeAppel cle;
    cle.NumeroCours = ACours;
    cle.Semaine = ASemaine;
    return FIndexCoursSemaine->ChercherNumero(&cle, 2);
}

} // namespace zv
