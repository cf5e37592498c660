// Client routines of the curriculum, module, subject, course-grouping, grading-period, assignment,
// student, parent, booking-request and hour-label services, against services of the tests on an
// open base: each routine reaches its operation with the option of its shape, a missing or failing
// service gives False, and the routines with logic of their own do what they say.

#include "preferences/clients/clientscursus.h"
#include "preferences/clients/clientseleves.h"
#include "preferences/clients/clientsmatieres.h"
#include "preferences/clients/clientsnotation.h"
#include "preferences/clients/clientsreservations.h"

#include "foundation/arrays/arrayofnumero.h"
#include "model/curricula/cursus.h"
#include "model/subjects/matieres.h"
#include "preferences/clients/testsupportclients.h"
#include "preferences/clients/testsupportservicesclients.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace zv {
namespace clientsservices_test {

// A result with a text of its own, an error or not.
class TResultatTexte : public TResultat {
public:
    TResultatTexte(const QString& ATexte, bool AErreur) : TResultat(true), FTexte(ATexte), FErreur(AErreur) {}
    QString GetMessage() override { return FTexte; }
    bool EstErreur() override { return FErreur; }

private:
    QString FTexte;
    bool FErreur;
};

// An array result over ANumeros whose elements in ARefuses failed.
Ref<IResultat> ResultatTableau(std::span<const uint32_t> ANumeros, const QList<uint32_t>& ARefuses,
                               TypeOptionOperationTableau AOption) {
    const Ref<TResultatOperationTableau> resultat = zv::Creer<TResultatOperationTableau>(static_cast<TXiClientServeur_*>(nullptr));
    for (const uint32_t numero : ANumeros) {
        if (ARefuses.contains(numero))
            resultat->AjouterResultatElement(zv::Creer<TResultatTexte>(QStringLiteral("refusé"), true).get(), numero, true);
        else
            resultat->AjouterSucces();
    }
    Ref<IResultat> final;
    resultat->GetResultatFinal(final, AOption);
    return final;
}

struct TCas {
    const char* FNom;
    std::function<bool()> FAppel;
    const char* FOperation;
    std::optional<TypeOptionOperationTableau> FOption;
};

struct ClientsServices : ::testing::Test {
    void SetUp() override {
        FNoteurs = {FCursus.get(), FModule.get(), FMatiere.get(), FRegroupement.get(), FPeriode.get(),
                    FDevoir.get(), FEleve.get(), FResponsable.get(), FDemande.get(), FLibelle.get()};
    }
    void Remettre() {
        for (test::TNoteurAppels* noteur : FNoteurs) {
            noteur->FAppels.clear();
            noteur->FOption.reset();
        }
    }
    QStringList Appels() const {
        QStringList appels;
        for (const test::TNoteurAppels* noteur : FNoteurs)
            appels += noteur->FAppels;
        return appels;
    }
    std::optional<TypeOptionOperationTableau> Option() const {
        for (const test::TNoteurAppels* noteur : FNoteurs)
            if (noteur->FOption)
                return noteur->FOption;
        return std::nullopt;
    }

    // Every routine with an operation of its own, with arguments that make each array non-empty.
    std::vector<TCas> Cas() {
        return {
        {"clientscursus::ModifierLibelle", [&] { return bool(clientscursus::ModifierLibelle(1, QStringLiteral("x"))); }, "ModifierLibelle", std::nullopt},
        {"clientscursus::ModifierCode", [&] { return bool(clientscursus::ModifierCode(1, QStringLiteral("x"))); }, "ModifierCode", std::nullopt},
        {"clientscursus::ModifierProprioTableau", [&] { return bool(clientscursus::ModifierProprioTableau(QList<uint32_t>{1, 2}, 1)); }, "ModifierProprioTableau", OOT_ContinuerSiErreur},
        {"clientsmodules::ModifierLibelle", [&] { return bool(clientsmodules::ModifierLibelle(1, QStringLiteral("x"))); }, "ModifierLibelle", std::nullopt},
        {"clientsmodules::ModifierCode", [&] { return bool(clientsmodules::ModifierCode(1, QStringLiteral("x"))); }, "ModifierCode", std::nullopt},
        {"clientsmodules::ModifierProprioTableau", [&] { return bool(clientsmodules::ModifierProprioTableau(QList<uint32_t>{1, 2}, 1)); }, "ModifierProprioTableau", OOT_ContinuerSiErreur},
        {"clientsmatieres::ModifierCode", [&] { return bool(clientsmatieres::ModifierCode(1, QStringLiteral("x"))); }, "ModifierCode", std::nullopt},
        {"clientsmatieres::ModifierLibelle", [&] { return bool(clientsmatieres::ModifierLibelle(1, QStringLiteral("x"))); }, "ModifierLibelle", std::nullopt},
        {"clientsmatieres::ModifierNomComplet", [&] { return bool(clientsmatieres::ModifierNomComplet(1, QStringLiteral("x"))); }, "ModifierNomComplet", std::nullopt},
        {"clientsmatieres::ModifierIdentifiant", [&] { return bool(clientsmatieres::ModifierIdentifiant(1, QStringLiteral("x"))); }, "ModifierIdentifiant", std::nullopt},
        {"clientsmatieres::ModifierCoeff", [&] { return bool(clientsmatieres::ModifierCoeff(1, 1)); }, "ModifierCoeff", std::nullopt},
        {"clientsmatieres::ModifierMaxHeuresJour", [&] { return bool(clientsmatieres::ModifierMaxHeuresJour(1, 1)); }, "ModifierMaxHeuresJour", std::nullopt},
        {"clientsmatieres::ModifierMaxHeuresHebdo", [&] { return bool(clientsmatieres::ModifierMaxHeuresHebdo(1, 1)); }, "ModifierMaxHeuresHebdo", std::nullopt},
        {"clientsmatieres::ModifierCouleur", [&] { return bool(clientsmatieres::ModifierCouleur(1, 1)); }, "ModifierCouleur", std::nullopt},
        {"clientsmatieres::ModifierPublication", [&] { return bool(clientsmatieres::ModifierPublication(1, true)); }, "ModifierPublication", std::nullopt},
        {"clientsmatieres::ModifierNonImprimable", [&] { return bool(clientsmatieres::ModifierNonImprimable(1, true)); }, "ModifierNonImprimable", std::nullopt},
        {"clientsmatieres::ModifierMHJDuTableau", [&] { return bool(clientsmatieres::ModifierMHJDuTableau(QList<uint32_t>{1, 2}, 1)); }, "ModifierMHJDuTableau", OOT_ContinuerSiErreur},
        {"clientsmatieres::ModifierMHHDuTableau", [&] { return bool(clientsmatieres::ModifierMHHDuTableau(QList<uint32_t>{1, 2}, 1)); }, "ModifierMHHDuTableau", OOT_ContinuerSiErreur},
        {"clientsmatieres::ModifierCouleurTableau", [&] { return bool(clientsmatieres::ModifierCouleurTableau(QList<uint32_t>{1, 2}, 1)); }, "ModifierCouleurTableau", OOT_ContinuerSiErreur},
        {"clientsmatieres::ModifierPublicationTableau", [&] { return bool(clientsmatieres::ModifierPublicationTableau(QList<uint32_t>{1, 2}, true)); }, "ModifierPublicationTableau", OOT_ContinuerSiErreur},
        {"clientsmatieres::ModifierProprioTableau", [&] { return bool(clientsmatieres::ModifierProprioTableau(QList<uint32_t>{1, 2}, 1)); }, "ModifierProprioTableau", OOT_ContinuerSiErreur},
        {"clientsmatieres::EffacerIdentifiantTableau", [&] { return bool(clientsmatieres::EffacerIdentifiantTableau(QList<uint32_t>{1, 2})); }, "EffacerIdentifiantTableau", OOT_ContinuerSiErreur},
        {"clientsmatieres::SupprimerTableau", [&] { return bool(clientsmatieres::SupprimerTableau(QList<uint32_t>{1, 2}, nullptr)); }, "SupprimerTableau", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierLibelle", [&] { return bool(clientsperiodesnotation::ModifierLibelle(1, QStringLiteral("x"))); }, "ModifierLibelle", std::nullopt},
        {"clientsperiodesnotation::ModifierDateDebut", [&] { return bool(clientsperiodesnotation::ModifierDateDebut(1, TDateTime())); }, "ModifierDateDebut", std::nullopt},
        {"clientsperiodesnotation::ModifierDateFin", [&] { return bool(clientsperiodesnotation::ModifierDateFin(1, TDateTime())); }, "ModifierDateFin", std::nullopt},
        {"clientsperiodesnotation::ModifierArrondiDeRessource", [&] { return bool(clientsperiodesnotation::ModifierArrondiDeRessource(1, 1, TypeArrondiNote{})); }, "ModifierArrondiDeRessource", std::nullopt},
        {"clientsperiodesnotation::ModifierObservationGeneraleDEleveRessourcePeriodeNotation", [&] { return bool(clientsperiodesnotation::ModifierObservationGeneraleDEleveRessourcePeriodeNotation(1, 1, 1, QStringLiteral("x"))); }, "ModifierObservationGeneraleDEleveRessourcePeriodeNotation", std::nullopt},
        {"clientsperiodesnotation::ModifierDecisionDEleveRessourcePeriodeNotation", [&] { return bool(clientsperiodesnotation::ModifierDecisionDEleveRessourcePeriodeNotation(1, 1, 1, 1)); }, "ModifierDecisionDEleveRessourcePeriodeNotation", std::nullopt},
        {"clientsperiodesnotation::ModifierProprioPeriodesHorsCalendrier", [&] { return bool(clientsperiodesnotation::ModifierProprioPeriodesHorsCalendrier(QList<uint32_t>{1, 2}, 1)); }, "ModifierProprioPeriodesHorsCalendrier", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::AffecterCalendrierAuxRessources", [&] { return bool(clientsperiodesnotation::AffecterCalendrierAuxRessources(QList<uint32_t>{1, 2}, 1)); }, "AffecterCalendrierAuxRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::EnleverCalendrierDesRessources", [&] { return bool(clientsperiodesnotation::EnleverCalendrierDesRessources(QList<uint32_t>{1, 2})); }, "EnleverCalendrierDesRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierCoefficientDeRessources", [&] { return bool(clientsperiodesnotation::ModifierCoefficientDeRessources(1, QList<uint32_t>{1, 2}, 1)); }, "ModifierCoefficientDeRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::Supprimer", [&] { return bool(clientsperiodesnotation::Supprimer(QList<uint32_t>{1, 2})); }, "Supprimer", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::AffecterPeriodesHorsCalendrierAuxRessources", [&] { return bool(clientsperiodesnotation::AffecterPeriodesHorsCalendrierAuxRessources(QList<uint32_t>{1, 2}, QList<uint32_t>{1, 2})); }, "AffecterPeriodesHorsCalendrierAuxRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::EnleverPeriodesHorsCalendrierDesRessources", [&] { return bool(clientsperiodesnotation::EnleverPeriodesHorsCalendrierDesRessources(QList<uint32_t>{1, 2}, QList<uint32_t>{1, 2})); }, "EnleverPeriodesHorsCalendrierDesRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierDateDebutDeRessource", [&] { return bool(clientsperiodesnotation::ModifierDateDebutDeRessource(1, 1, TDateTime())); }, "ModifierDateDebutDeRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierDateDebutDeRessources", [&] { return bool(clientsperiodesnotation::ModifierDateDebutDeRessources(1, QList<uint32_t>{1, 2}, TDateTime())); }, "ModifierDateDebutDeRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierDateFinDeRessource", [&] { return bool(clientsperiodesnotation::ModifierDateFinDeRessource(1, 1, TDateTime())); }, "ModifierDateFinDeRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierDateFinDeRessources", [&] { return bool(clientsperiodesnotation::ModifierDateFinDeRessources(1, QList<uint32_t>{1, 2}, TDateTime())); }, "ModifierDateFinDeRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierDatePublicationReleveDeRessource", [&] { return bool(clientsperiodesnotation::ModifierDatePublicationReleveDeRessource(1, 1, TDateTime())); }, "ModifierDatePublicationReleveDeRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierDatePublicationReleveDeRessources", [&] { return bool(clientsperiodesnotation::ModifierDatePublicationReleveDeRessources(1, QList<uint32_t>{1, 2}, TDateTime())); }, "ModifierDatePublicationReleveDeRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierDatePublicationBulletinDeRessource", [&] { return bool(clientsperiodesnotation::ModifierDatePublicationBulletinDeRessource(1, 1, TDateTime())); }, "ModifierDatePublicationBulletinDeRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierDatePublicationBulletinDeRessources", [&] { return bool(clientsperiodesnotation::ModifierDatePublicationBulletinDeRessources(1, QList<uint32_t>{1, 2}, TDateTime())); }, "ModifierDatePublicationBulletinDeRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierClotureDeRessource", [&] { return bool(clientsperiodesnotation::ModifierClotureDeRessource(1, 1, true)); }, "ModifierClotureDeRessources", OOT_ContinuerSiErreur},
        {"clientsperiodesnotation::ModifierClotureDeRessources", [&] { return bool(clientsperiodesnotation::ModifierClotureDeRessources(1, QList<uint32_t>{1, 2}, true)); }, "ModifierClotureDeRessources", OOT_ContinuerSiErreur},
        {"clientsdevoirs::CreerSimple", [&] { return bool(clientsdevoirs::CreerSimple(1, TDateTime(), 1, true, true, true, QStringLiteral("x"), 1, true, TDateTime(), 1, FNumero)); }, "CreerSimple", std::nullopt},
        {"clientsdevoirs::ModifierService", [&] { return bool(clientsdevoirs::ModifierService(QList<uint32_t>{1, 2}, 1)); }, "ModifierService", OOT_ContinuerSiErreur},
        {"clientsdevoirs::SupprimerTableau", [&] { return bool(clientsdevoirs::SupprimerTableau(QList<uint32_t>{1, 2})); }, "SupprimerTableau", OOT_ContinuerSiErreur},
        {"clientsdevoirs::ModifierDateDevoir", [&] { return bool(clientsdevoirs::ModifierDateDevoir(1, TDateTime())); }, "ModifierDate", OOT_ContinuerSiErreur},
        {"clientsdevoirs::ModifierDate", [&] { return bool(clientsdevoirs::ModifierDate(QList<uint32_t>{1, 2}, TDateTime())); }, "ModifierDate", OOT_ContinuerSiErreur},
        {"clientsdevoirs::ModifierDatePublicationDevoir", [&] { return bool(clientsdevoirs::ModifierDatePublicationDevoir(1, TDateTime())); }, "ModifierDatePublication", OOT_ContinuerSiErreur},
        {"clientsdevoirs::ModifierDatePublication", [&] { return bool(clientsdevoirs::ModifierDatePublication(QList<uint32_t>{1, 2}, TDateTime())); }, "ModifierDatePublication", OOT_ContinuerSiErreur},
        {"clientsdevoirs::ModifierCoefficientDevoir", [&] { return bool(clientsdevoirs::ModifierCoefficientDevoir(1, 1)); }, "ModifierCoefficient", OOT_ContinuerSiErreur},
        {"clientsdevoirs::ModifierCoefficient", [&] { return bool(clientsdevoirs::ModifierCoefficient(QList<uint32_t>{1, 2}, 1)); }, "ModifierCoefficient", OOT_ContinuerSiErreur},
        {"clientsdevoirs::ModifierFacultatifDevoir", [&] { return bool(clientsdevoirs::ModifierFacultatifDevoir(1, true, true)); }, "ModifierFacultatif", OOT_ContinuerSiErreur},
        {"clientsdevoirs::ModifierFacultatif", [&] { return bool(clientsdevoirs::ModifierFacultatif(QList<uint32_t>{1, 2}, true, true)); }, "ModifierFacultatif", OOT_ContinuerSiErreur},
        {"clientsdevoirs::ModifierVerrouillageDevoir", [&] { return bool(clientsdevoirs::ModifierVerrouillageDevoir(1, true)); }, "ModifierVerrouillage", OOT_ContinuerSiErreur},
        {"clientsdevoirs::ModifierVerrouillage", [&] { return bool(clientsdevoirs::ModifierVerrouillage(QList<uint32_t>{1, 2}, true)); }, "ModifierVerrouillage", OOT_ContinuerSiErreur},
        {"clientsdevoirs::ModifierCommentaire", [&] { return bool(clientsdevoirs::ModifierCommentaire(1, QStringLiteral("x"))); }, "ModifierCommentaire", std::nullopt},
        {"clientsdevoirs::ModifierPeriode", [&] { return bool(clientsdevoirs::ModifierPeriode(1, 1, QList<uint32_t>{1, 2})); }, "ModifierPeriode", std::nullopt},
        {"clientsdevoirs::ModifierParametrage", [&] { return bool(clientsdevoirs::ModifierParametrage(1, TDateTime(), 1, true, true, true, QStringLiteral("x"), 1, true, TDateTime(), 1)); }, "ModifierParametrage", std::nullopt},
        {"clientseleves::ModifierNumeroNational", [&] { return bool(clientseleves::ModifierNumeroNational(1, QStringLiteral("x"))); }, "ModifierNumeroNational", std::nullopt},
        {"clientseleves::ModifierNumeroSecuriteS", [&] { return bool(clientseleves::ModifierNumeroSecuriteS(1, QStringLiteral("x"))); }, "ModifierNumeroSecuriteS", std::nullopt},
        {"clientseleves::ModifierCleSecuriteS", [&] { return bool(clientseleves::ModifierCleSecuriteS(1, QStringLiteral("x"))); }, "ModifierCleSecuriteS", std::nullopt},
        {"clientseleves::ModifierCommentaire", [&] { return bool(clientseleves::ModifierCommentaire(1, QStringLiteral("x"))); }, "ModifierCommentaire", std::nullopt},
        {"clientseleves::ModifierNumeroContrat", [&] { return bool(clientseleves::ModifierNumeroContrat(1, QStringLiteral("x"))); }, "ModifierNumeroContrat", std::nullopt},
        {"clientseleves::ModifierReceptionSMS", [&] { return bool(clientseleves::ModifierReceptionSMS(1, true, FTexte)); }, "ModifierReceptionSMS", std::nullopt},
        {"clientseleves::ModifierReceptionSMS", [&] { return bool(clientseleves::ModifierReceptionSMS(1, true)); }, "ModifierReceptionSMS", std::nullopt},
        {"clientseleves::ModifierReceptionSMSTableau", [&] { return bool(clientseleves::ModifierReceptionSMSTableau(QList<uint32_t>{1, 2}, true, FTexte)); }, "ModifierReceptionSMSTableau", OOT_ContinuerSiErreurRetourSucces},
        {"clientseleves::ModifierLieuTableau", [&] { return bool(clientseleves::ModifierLieuTableau(QList<uint32_t>{1, 2}, 1)); }, "ModifierLieuTableau", OOT_ContinuerSiErreur},
        {"clientseleves::ModifierPaysTableau", [&] { return bool(clientseleves::ModifierPaysTableau(QList<uint32_t>{1, 2}, 1)); }, "ModifierPaysTableau", OOT_ContinuerSiErreur},
        {"clientseleves::ModifierSexeTableau", [&] { return bool(clientseleves::ModifierSexeTableau(QList<uint32_t>{1, 2}, true)); }, "ModifierSexeTableau", OOT_ContinuerSiErreur},
        {"clientseleves::ModifierRedoublantTableau", [&] { return bool(clientseleves::ModifierRedoublantTableau(QList<uint32_t>{1, 2}, true)); }, "ModifierRedoublantTableau", OOT_ContinuerSiErreur},
        {"clientseleves::ModifierModaliteAdmissionTableau", [&] { return bool(clientseleves::ModifierModaliteAdmissionTableau(QList<uint32_t>{1, 2}, 1)); }, "ModifierModaliteAdmissionTableau", OOT_ContinuerSiErreur},
        {"clientseleves::ModifierMotDePasseDuTableau", [&] { return bool(clientseleves::ModifierMotDePasseDuTableau(QList<uint32_t>{1, 2}, TypeMotDePasseChiffre(), true)); }, "ModifierMotDePasseDuTableau", OOT_ContinuerSiErreur},
        {"clientseleves::ModifierProprioTableau", [&] { return bool(clientseleves::ModifierProprioTableau(QList<uint32_t>{1, 2}, 1)); }, "ModifierProprioTableau", OOT_ContinuerSiErreur},
        {"clientseleves::EffacerIdentifiantTableau", [&] { return bool(clientseleves::EffacerIdentifiantTableau(QList<uint32_t>{1, 2})); }, "EffacerIdentifiantTableau", OOT_ContinuerSiErreur},
        {"clientseleves::ModifierPublicationTableau", [&] { return bool(clientseleves::ModifierPublicationTableau(QList<uint32_t>{1, 2}, true)); }, "ModifierPublicationTableau", OOT_ContinuerSiErreur},
        {"clientseleves::EffacerIdentifiantCASTableau", [&] { return bool(clientseleves::EffacerIdentifiantCASTableau(QList<uint32_t>{1, 2})); }, "EffacerIdentifiantCASTableau", OOT_ContinuerSiErreur},
        {"clientseleves::ModifierDestinataireEnvoiInfoEleveTabeauPourTableau", [&] { return bool(clientseleves::ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(QList<uint32_t>{1, 2}, true)); }, "ModifierDestinataireEnvoiInfoEleveTabeauPourTableau", OOT_ContinuerSiErreur},
        {"clientseleves::SupprimerTableau", [&] { return bool(clientseleves::SupprimerTableau(QList<uint32_t>{1, 2})); }, "SupprimerTableau", OOT_ContinuerSiErreur},
        {"clientseleves::SupprimerTous", [&] { return bool(clientseleves::SupprimerTous()); }, "SupprimerTous", OOT_ContinuerSiErreur},
        {"clientseleves::ModifierNom", [&] { return bool(clientseleves::ModifierNom(1, QStringLiteral("x"))); }, "ModifierNom", std::nullopt},
        {"clientseleves::ModifierNomJF", [&] { return bool(clientseleves::ModifierNomJF(1, QStringLiteral("x"))); }, "ModifierNomJF", std::nullopt},
        {"clientseleves::ModifierPrenom", [&] { return bool(clientseleves::ModifierPrenom(1, QStringLiteral("x"))); }, "ModifierPrenom", std::nullopt},
        {"clientseleves::ModifierCotisation", [&] { return bool(clientseleves::ModifierCotisation(1, TypeCotisation{})); }, "ModifierCotisation", std::nullopt},
        {"clientseleves::ModifierAssurance", [&] { return bool(clientseleves::ModifierAssurance(1, 1)); }, "ModifierAssurance", std::nullopt},
        {"clientseleves::ModifierMutuelle", [&] { return bool(clientseleves::ModifierMutuelle(1, 1)); }, "ModifierMutuelle", std::nullopt},
        {"clientseleves::ModifierMotifCotisation", [&] { return bool(clientseleves::ModifierMotifCotisation(1, 1)); }, "ModifierMotifCotisation", std::nullopt},
        {"clientseleves::ModifierDate", [&] { return bool(clientseleves::ModifierDate(1, TDateTime())); }, "ModifierDate", std::nullopt},
        {"clientseleves::ModifierCivilite", [&] { return bool(clientseleves::ModifierCivilite(1, 1)); }, "ModifierCivilite", std::nullopt},
        {"clientseleves::ModifierLieu", [&] { return bool(clientseleves::ModifierLieu(1, 1)); }, "ModifierLieu", std::nullopt},
        {"clientseleves::ModifierPays", [&] { return bool(clientseleves::ModifierPays(1, 1)); }, "ModifierPays", std::nullopt},
        {"clientseleves::ModifierSexe", [&] { return bool(clientseleves::ModifierSexe(1, true)); }, "ModifierSexe", std::nullopt},
        {"clientseleves::ModifierCursus", [&] { return bool(clientseleves::ModifierCursus(1, QStringLiteral("x"))); }, "ModifierCursus", std::nullopt},
        {"clientseleves::ModifierRedoublant", [&] { return bool(clientseleves::ModifierRedoublant(1, true)); }, "ModifierRedoublant", std::nullopt},
        {"clientseleves::ModifierModaliteAdmission", [&] { return bool(clientseleves::ModifierModaliteAdmission(1, 1)); }, "ModifierModaliteAdmission", std::nullopt},
        {"clientseleves::ModifierEmail", [&] { return bool(clientseleves::ModifierEmail(1, QStringLiteral("x"))); }, "ModifierEmail", std::nullopt},
        {"clientseleves::ModifierMotDePasse", [&] { return bool(clientseleves::ModifierMotDePasse(1, TypeMotDePasseChiffre(), true)); }, "ModifierMotDePasse", std::nullopt},
        {"clientseleves::ModifierIdentifiantConnexion", [&] { return bool(clientseleves::ModifierIdentifiantConnexion(1, TypeLoginChiffre())); }, "ModifierIdentifiantConnexion", std::nullopt},
        {"clientseleves::ModifierAdresse1", [&] { return bool(clientseleves::ModifierAdresse1(1, QStringLiteral("x"))); }, "ModifierAdresse1", std::nullopt},
        {"clientseleves::ModifierAdresse2", [&] { return bool(clientseleves::ModifierAdresse2(1, QStringLiteral("x"))); }, "ModifierAdresse2", std::nullopt},
        {"clientseleves::ModifierAdresse3", [&] { return bool(clientseleves::ModifierAdresse3(1, QStringLiteral("x"))); }, "ModifierAdresse3", std::nullopt},
        {"clientseleves::ModifierAdresse4", [&] { return bool(clientseleves::ModifierAdresse4(1, QStringLiteral("x"))); }, "ModifierAdresse4", std::nullopt},
        {"clientseleves::ModifierCodePostal", [&] { return bool(clientseleves::ModifierCodePostal(1, QStringLiteral("x"))); }, "ModifierCodePostal", std::nullopt},
        {"clientseleves::ModifierVille", [&] { return bool(clientseleves::ModifierVille(1, 1)); }, "ModifierVille", std::nullopt},
        {"clientseleves::ModifierProvinceAdresse", [&] { return bool(clientseleves::ModifierProvinceAdresse(1, 1)); }, "ModifierProvinceAdresse", std::nullopt},
        {"clientseleves::ModifierPaysAdresse", [&] { return bool(clientseleves::ModifierPaysAdresse(1, 1)); }, "ModifierPaysAdresse", std::nullopt},
        {"clientseleves::ModifierTelephoneFixe", [&] { return bool(clientseleves::ModifierTelephoneFixe(1, QStringLiteral("x"))); }, "ModifierTelephoneFixe", std::nullopt},
        {"clientseleves::ModifierTelephonePortable", [&] { return bool(clientseleves::ModifierTelephonePortable(1, QStringLiteral("x"))); }, "ModifierTelephonePortable", std::nullopt},
        {"clientseleves::ModifierTelephonePortableIndicatif", [&] { return bool(clientseleves::ModifierTelephonePortableIndicatif(1, QStringLiteral("x"))); }, "ModifierTelephonePortableIndicatif", std::nullopt},
        {"clientseleves::ModifierIdentifiant", [&] { return bool(clientseleves::ModifierIdentifiant(1, QStringLiteral("x"))); }, "ModifierIdentifiant", std::nullopt},
        {"clientseleves::ModifierPublication", [&] { return bool(clientseleves::ModifierPublication(1, true)); }, "ModifierPublication", std::nullopt},
        {"clientseleves::ModifierIdentifiantCAS", [&] { return bool(clientseleves::ModifierIdentifiantCAS(1, TypeLoginChiffre())); }, "ModifierIdentifiantCAS", std::nullopt},
        {"clientseleves::ModifierDestinataireEnvoiInfo", [&] { return bool(clientseleves::ModifierDestinataireEnvoiInfo(1, true)); }, "ModifierDestinataireEnvoiInfo", std::nullopt},
        {"clientsresponsables::Modifier", [&] { return bool(clientsresponsables::Modifier(1, TypeResponsable())); }, "Modifier", std::nullopt},
        {"clientsresponsables::ModifierDestinataireEnvoiInfo", [&] { return bool(clientsresponsables::ModifierDestinataireEnvoiInfo(1, true)); }, "ModifierDestinataireEnvoiInfo", std::nullopt},
        {"clientsresponsables::ModifierIdentifiantConnexion", [&] { return bool(clientsresponsables::ModifierIdentifiantConnexion(1, TypeLoginChiffre())); }, "ModifierIdentifiantConnexion", std::nullopt},
        {"clientsresponsables::ModifierAutorisationSMS", [&] { return bool(clientsresponsables::ModifierAutorisationSMS(1, true, FTexte)); }, "ModifierAutorisationSMS", std::nullopt},
        {"clientsresponsables::ModifierAutorisationSMSTableau", [&] { return bool(clientsresponsables::ModifierAutorisationSMSTableau(QList<uint32_t>{1, 2}, true, FTexte)); }, "ModifierAutorisationSMSTableau", OOT_ContinuerSiErreurRetourSucces},
        {"clientsresponsables::ModifierTelephonePortableIndicatifTableau", [&] { return bool(clientsresponsables::ModifierTelephonePortableIndicatifTableau(QList<uint32_t>{1, 2}, QStringLiteral("x"))); }, "ModifierTelephonePortableIndicatifTableau", OOT_ContinuerSiErreur},
        {"clientsresponsables::ModifierDestinataireEnvoiInfoTableau", [&] { return bool(clientsresponsables::ModifierDestinataireEnvoiInfoTableau(QList<uint32_t>{1, 2}, true)); }, "ModifierDestinataireEnvoiInfoTableau", OOT_ContinuerSiErreur},
        {"clientsresponsables::ModifierMotDePasseDuTableau", [&] { return bool(clientsresponsables::ModifierMotDePasseDuTableau(QList<uint32_t>{1, 2}, TypeMotDePasseChiffre(), true)); }, "ModifierMotDePasseDuTableau", OOT_ContinuerSiErreur},
        {"clientsresponsables::EffacerIdentifiantCASTableau", [&] { return bool(clientsresponsables::EffacerIdentifiantCASTableau(QList<uint32_t>{1, 2})); }, "EffacerIdentifiantCASTableau", OOT_ContinuerSiErreur},
        {"clientsresponsables::SupprimerTableau", [&] { return bool(clientsresponsables::SupprimerTableau(QList<uint32_t>{1, 2})); }, "SupprimerTableau", OOT_ContinuerSiErreur},
        {"clientsdemandesreservation::CreerAvecCoursExistant", [&] { return bool(clientsdemandesreservation::CreerAvecCoursExistant(TypeDemandeurDemandeReservation{}, 1, 1, 1, 1, 1, TypeEtatLorsDemande{}, clientsdemandesreservation::TRessourcesDomaines{{5, TypeDomaine{1}}}, QList<uint32_t>{1, 2}, QStringLiteral("x"), FCrees)); }, "CreerAvecCoursExistant", std::nullopt},
        {"clientsdemandesreservation::CreerSansCourExistant", [&] { return bool(clientsdemandesreservation::CreerSansCourExistant(1, TypeDomaine{1}, 1, 1, 1, clientsdemandesreservation::TRessourcesDomaines{{5, TypeDomaine{1}}}, FNumero, FCrees)); }, "CreerSansCourExistant", std::nullopt},
        {"clientsdemandesreservation::ModifierEtatDemandeTableau", [&] { return bool(clientsdemandesreservation::ModifierEtatDemandeTableau(QList<uint32_t>{1, 2}, TypeEtatDemandeReservation{}, 1, true, FNombre)); }, "ModifierEtatDemandeTableau", OOT_ContinuerSiErreurRetourSucces},
        {"clientsdemandesreservation::CopierSallesDansCoursAssociePourTableau", [&] { return bool(clientsdemandesreservation::CopierSallesDansCoursAssociePourTableau(QList<uint32_t>{1, 2}, FNombre)); }, "CopierSallesDansCoursAssociePourTableau", OOT_ContinuerSiErreurRetourSucces},
        {"clientsdemandesreservation::ModifierMotifTransfertTableau", [&] { return bool(clientsdemandesreservation::ModifierMotifTransfertTableau(QList<uint32_t>{1, 2}, QStringLiteral("x"))); }, "ModifierMotifTransfertTableau", OOT_ContinuerSiErreur},
        {"clientsdemandesreservation::AjouterDestinatairesTableau", [&] { return bool(clientsdemandesreservation::AjouterDestinatairesTableau(QList<uint32_t>{1, 2}, QList<uint32_t>{1, 2}, QList<uint32_t>{1, 2})); }, "AjouterDestinatairesTableau", OOT_ContinuerSiErreur},
        {"clientsdemandesreservation::SupprimerDestinatairesTableau", [&] { return bool(clientsdemandesreservation::SupprimerDestinatairesTableau(QList<uint32_t>{1, 2}, QList<uint32_t>{1, 2}, QList<uint32_t>{1, 2})); }, "SupprimerDestinatairesTableau", OOT_ContinuerSiErreur},
        {"clientsdemandesreservation::SupprimerTableau", [&] { return bool(clientsdemandesreservation::SupprimerTableau(QList<uint32_t>{1, 2}, true)); }, "SupprimerTableau", OOT_ContinuerSiErreur},
        {"clientsdemandesreservation::AjouterSalleDansCoursAssocie", [&] { return bool(clientsdemandesreservation::AjouterSalleDansCoursAssocie(1, 1, TypeDomaine{1}, TypeParametresDiagnostic())); }, "AjouterSalleDansCoursAssocie", std::nullopt},
        {"clientslibellesheures::ModifierHoraire", [&] { return bool(clientslibellesheures::ModifierHoraire(TypePositionPlage{}, 1, QStringLiteral("x"))); }, "ModifierHoraire", std::nullopt},
        {"clientslibellesheures::ModifierTableauHoraire", [&] { return bool(clientslibellesheures::ModifierTableauHoraire(QList<int32_t>{0}, QList<QString>{QStringLiteral("8h")}, QList<QString>{QStringLiteral("8h")})); }, "ModifierTableauHoraire", std::nullopt},
        {"clientslibellesheures::ModifierTableauVisibleEcranQrx", [&] { return bool(clientslibellesheures::ModifierTableauVisibleEcranQrx(QList<int32_t>{0}, QList<bool>{true}, QList<bool>{true})); }, "ModifierTableauVisibleEcranQrx", std::nullopt},
        {"clientslibellesheures::ModifierTableauVisibleImpressionQrx", [&] { return bool(clientslibellesheures::ModifierTableauVisibleImpressionQrx(QList<int32_t>{0}, QList<bool>{true}, QList<bool>{true})); }, "ModifierTableauVisibleImpressionQrx", std::nullopt},
        {"clientslibellesheures::ModifierTableauVisibleEcranPlanning", [&] { return bool(clientslibellesheures::ModifierTableauVisibleEcranPlanning(QList<int32_t>{0}, QList<bool>{true}, QList<bool>{true})); }, "ModifierTableauVisibleEcranPlanning", std::nullopt},
        {"clientslibellesheures::ModifierTableauVisibleImpressionPlanning", [&] { return bool(clientslibellesheures::ModifierTableauVisibleImpressionPlanning(QList<int32_t>{0}, QList<bool>{true}, QList<bool>{true})); }, "ModifierTableauVisibleImpressionPlanning", std::nullopt},
        };
    }

    test::TBaseOuverteEssai FBase;
    Ref<test::TServiceCursusEssai> FCursus = CreerService<test::TServiceCursusEssai>(FBase.Proxies());
    Ref<test::TServiceModuleEssai> FModule = CreerService<test::TServiceModuleEssai>(FBase.Proxies());
    Ref<test::TServiceMatiereEssai> FMatiere = CreerService<test::TServiceMatiereEssai>(FBase.Proxies());
    Ref<test::TServiceRegroupementCoursEssai> FRegroupement = CreerService<test::TServiceRegroupementCoursEssai>(FBase.Proxies());
    Ref<test::TServicePeriodeNotationEssai> FPeriode = CreerService<test::TServicePeriodeNotationEssai>(FBase.Proxies());
    Ref<test::TServiceDevoirEssai> FDevoir = CreerService<test::TServiceDevoirEssai>(FBase.Proxies());
    Ref<test::TServiceEleveEssai> FEleve = CreerService<test::TServiceEleveEssai>(FBase.Proxies());
    Ref<test::TServiceResponsableEssai> FResponsable = CreerService<test::TServiceResponsableEssai>(FBase.Proxies());
    Ref<test::TServiceDemandeReservationEssai> FDemande = CreerService<test::TServiceDemandeReservationEssai>(FBase.Proxies());
    Ref<test::TServiceLibelleHeureEssai> FLibelle = CreerService<test::TServiceLibelleHeureEssai>(FBase.Proxies());
    QList<test::TNoteurAppels*> FNoteurs;
    uint32_t FNumero = 0;
    int32_t FNombre = 0;
    QString FTexte;
    TCardinalDynArray FCrees;
};

TEST_F(ClientsServices, EachRoutineReachesItsOperationWithTheOptionOfItsShape) {
    for (const TCas& c : Cas()) {
        SCOPED_TRACE(c.FNom);
        Remettre();
        EXPECT_TRUE(c.FAppel());
        EXPECT_EQ(Appels(), QStringList{QLatin1String(c.FOperation)});
        EXPECT_EQ(Option(), c.FOption);
    }
}

TEST_F(ClientsServices, AMissingOrFailingServiceMakesEveryRoutineAnswerFalse) {
    for (test::TNoteurAppels* noteur : FNoteurs)
        noteur->FLever = true;
    for (const TCas& c : Cas()) {
        SCOPED_TRACE(c.FNom);
        EXPECT_FALSE(c.FAppel());
    }
    EXPECT_EQ(clientsresponsables::CreerSurModele(TypeResponsable()), 0u);
    EXPECT_FALSE(clientscursus::Creer(QStringLiteral("L"), QStringLiteral("C")));

    Remettre();
    FBase.Proxies()->Vider();
    for (const TCas& c : Cas()) {
        SCOPED_TRACE(c.FNom);
        EXPECT_FALSE(c.FAppel());
    }
    EXPECT_FALSE(clientsmodules::CreerAvecCode(QStringLiteral("L"), QStringLiteral("C")));
    EXPECT_FALSE(clientseleves::Creer(QStringLiteral("N"), QStringLiteral("P"), TDateTime(), true));
    EXPECT_TRUE(Appels().isEmpty());
}

// Services that create the records of their tables, refuse the numbers of FRefuses in their
// array results and note the arguments the routines hand over.
class TCursus : public test::TServiceCursusEssai {
public:
    TCursus(TListeProxiesServicesInvocables* AListe, TXiCursus* AXi) : TServiceCursusEssai(AListe), FXi(AXi) {}
    void Creer(const QString& ALibelle, const QString& ACode, uint32_t& ANumeroCree) override {
        Noter(QStringLiteral("Creer"));
        TypeCursus cursus;
        FXi->InitialiserArticle(cursus);
        cursus.Libelle = ALibelle;
        cursus.Code = ACode;
        ANumeroCree = FXi->Ajouter(cursus);
    }
    TXiCursus* FXi;
};

class TRegroupement : public test::TServiceRegroupementCoursEssai {
public:
    TRegroupement(TListeProxiesServicesInvocables* AListe, TXiRegroupementCours* AXi)
        : TServiceRegroupementCoursEssai(AListe), FXi(AXi) {}
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override {
        Noter(QStringLiteral("Creer"));
        TypeRegroupementCours regroupement;
        FXi->InitialiserArticle(regroupement);
        regroupement.Nom = ANom;
        ANumeroCree = FXi->Ajouter(regroupement);
    }
    TXiRegroupementCours* FXi;
};

class TResponsable : public test::TServiceResponsableEssai {
public:
    using TServiceResponsableEssai::TServiceResponsableEssai;
    void CreerSurModele(TypeResponsable&, uint32_t& ANumeroCree) override {
        Noter(QStringLiteral("CreerSurModele"));
        ANumeroCree = 42;
    }
    Ref<IResultat> ModifierAutorisationSMSTableau(std::span<const uint32_t> AResponsables, bool,
                                                  TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("ModifierAutorisationSMSTableau"), AOption);
        return SousResultats(AResponsables);
    }
    // One sub-result per element: the refused ones bear "A", the others "B".
    Ref<IResultat> SousResultats(std::span<const uint32_t> ANumeros) {
        const Ref<IResultat> resultat = zv::Creer<TResultatTexte>(QString(), true);
        for (const uint32_t numero : ANumeros)
            resultat->AjouterResultat(FRefuses.contains(numero) ? zv::Creer<TResultatTexte>(QStringLiteral("A"), true).get()
                                                                 : zv::Creer<TResultatTexte>(QStringLiteral("B"), false).get());
        return resultat;
    }
    QList<uint32_t> FRefuses;
};

class TEleve : public test::TServiceEleveEssai {
public:
    using TServiceEleveEssai::TServiceEleveEssai;
    Ref<IResultat> ModifierReceptionSMSTableau(std::span<const uint32_t> AEleves, bool,
                                               TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("ModifierReceptionSMSTableau"), AOption);
        const Ref<IResultat> resultat = zv::Creer<TResultatTexte>(QString(), true);
        for (const uint32_t numero : AEleves)
            resultat->AjouterResultat(FRefuses.contains(numero) ? zv::Creer<TResultatTexte>(QStringLiteral("A"), true).get()
                                                                 : zv::Creer<TResultatTexte>(QStringLiteral("B"), false).get());
        return resultat;
    }
    Ref<IResultat> ModifierReceptionSMS(uint32_t, bool) override {
        Noter(QStringLiteral("ModifierReceptionSMS"));
        return zv::Creer<TResultatTexte>(QStringLiteral("Pas de téléphone portable"), true);
    }
    QList<uint32_t> FRefuses;
};

class TPeriode : public test::TServicePeriodeNotationEssai {
public:
    using TServicePeriodeNotationEssai::TServicePeriodeNotationEssai;
    Ref<IResultat> Supprimer(std::span<const uint32_t> APeriodes, TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("Supprimer"), AOption);
        return ResultatTableau(APeriodes, FRefuses, AOption);
    }
    Ref<IResultat> ModifierClotureDeRessources(uint32_t, std::span<const uint32_t> ARessources, bool,
                                               TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("ModifierClotureDeRessources"), AOption);
        return ResultatTableau(ARessources, FRefuses, AOption);
    }
    QList<uint32_t> FRefuses;
};

class TDevoir : public test::TServiceDevoirEssai {
public:
    using TServiceDevoirEssai::TServiceDevoirEssai;
    Ref<IResultat> ModifierDate(std::span<const uint32_t> ADevoirs, TDateTime, TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("ModifierDate"), AOption);
        return ResultatTableau(ADevoirs, FRefuses, AOption);
    }
    QList<uint32_t> FRefuses;
};

class TMatiere : public test::TServiceMatiereEssai {
public:
    using TServiceMatiereEssai::TServiceMatiereEssai;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> AMatieres, TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("SupprimerTableau"), AOption);
        return ResultatTableau(AMatieres, FRefuses, AOption);
    }
    QList<uint32_t> FRefuses;
};

class TDemande : public test::TServiceDemandeReservationEssai {
public:
    using TServiceDemandeReservationEssai::TServiceDemandeReservationEssai;
    void CreerSansCourExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t, const TypeDomaine&, int32_t,
                               uint32_t AMatiere, uint32_t ASite, uint32_t APeriodeCalendrier, int32_t, uint32_t ATypologie,
                               int32_t AEffectif, int32_t, TypeEtatLorsDemande AEtat, std::span<const uint32_t> ARessources,
                               const QList<TypeDomaine>& ADomaines, std::span<const uint32_t> ASousFamilles,
                               const QString& ACommentaire, uint32_t& ACoursCree, TCardinalDynArray& ADemandesCrees) override {
        Noter(QStringLiteral("CreerSansCourExistant"));
        FDemandeurUtilisateur = AGenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur;
        FSansReferences = AMatiere == 0 && ASite == 0 && APeriodeCalendrier == 0 && ATypologie == 0 && AEffectif == 0 &&
                          AEtat == TypeEtatLorsDemande::eld_Libre && ASousFamilles.empty() && ACommentaire.isEmpty();
        FRessources = QList<uint32_t>(ARessources.begin(), ARessources.end());
        FDomaines = ADomaines;
        ACoursCree = 7;
        ADemandesCrees.append(70);
    }
    void CreerAvecCoursExistant(TypeDemandeurDemandeReservation, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                                TypeEtatLorsDemande, std::span<const uint32_t> ASalles, const QList<TypeDomaine>& ADomaines,
                                std::span<const uint32_t>, const QString&, TCardinalDynArray& ADemandesCrees) override {
        Noter(QStringLiteral("CreerAvecCoursExistant"));
        FRessources = QList<uint32_t>(ASalles.begin(), ASalles.end());
        FDomaines = ADomaines;
        ADemandesCrees.append(71);
    }
    Ref<IResultat> ModifierEtatDemandeTableau(std::span<const uint32_t> ADemandes, TypeEtatDemandeReservation, uint32_t,
                                              bool, bool AOnForce, TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("ModifierEtatDemandeTableau"), AOption);
        FOnForce = AOnForce;
        return ResultatTableau(ADemandes, FRefuses, AOption);
    }
    bool FDemandeurUtilisateur = false;
    bool FSansReferences = false;
    bool FOnForce = true;
    QList<uint32_t> FRessources;
    QList<TypeDomaine> FDomaines;
    QList<uint32_t> FRefuses;
};

struct ClientsServicesLogique : ::testing::Test {
    test::TBaseOuverteEssai FBase;
};

TEST_F(ClientsServicesLogique, CreationsHandBackOrPositionOnTheNewRecord) {
    const Ref<TCursus> cursus = CreerService<TCursus>(FBase.Proxies(), FBase.Xi().XiCursus);
    EXPECT_TRUE(clientscursus::Creer(QStringLiteral("Licence"), QStringLiteral("L1")));
    ASSERT_NE(NumeroCourant(*FBase.Xi().XiCursus), 0u);
    EXPECT_EQ(FBase.Xi().XiCursus->ArticleExistant(NumeroCourant(*FBase.Xi().XiCursus)).Code, QStringLiteral("L1"));

    // The grouping's number is the caller's, and the new grouping is current as well.
    const Ref<TRegroupement> regroupement = CreerService<TRegroupement>(FBase.Proxies(), FBase.Xi().XiRegroupementCours);
    uint32_t cree = 0;
    EXPECT_TRUE(clientsregroupementscours::Creer(QStringLiteral("Tronc commun"), cree));
    EXPECT_NE(cree, 0u);
    EXPECT_EQ(NumeroCourant(*FBase.Xi().XiRegroupementCours), cree);

    const Ref<TResponsable> responsable = CreerService<TResponsable>(FBase.Proxies());
    EXPECT_EQ(clientsresponsables::CreerSurModele(TypeResponsable()), 42u);
    responsable->FLever = true;
    EXPECT_EQ(clientsresponsables::CreerSurModele(TypeResponsable()), 0u);
}

TEST_F(ClientsServicesLogique, ArrayShapesOfGradingPeriodsAndAssignments) {
    const Ref<TPeriode> periode = CreerService<TPeriode>(FBase.Proxies());
    const Ref<TDevoir> devoir = CreerService<TDevoir>(FBase.Proxies());
    // any-success: three refused give False, two refused and one changed True.
    periode->FRefuses = {1, 2, 3};
    EXPECT_FALSE(clientsperiodesnotation::Supprimer({1, 2, 3}));
    periode->FRefuses = {1, 2};
    EXPECT_TRUE(clientsperiodesnotation::Supprimer({1, 2, 3}));
    // Empty arrays: any-success and strict ones answer False, plain arrays True, none calls.
    periode->FAppels.clear();
    devoir->FAppels.clear();
    EXPECT_FALSE(clientsperiodesnotation::Supprimer({}));
    EXPECT_FALSE(clientsperiodesnotation::AffecterPeriodesHorsCalendrierAuxRessources({4}, {}));
    EXPECT_FALSE(clientsperiodesnotation::EnleverPeriodesHorsCalendrierDesRessources({}, {5}));
    EXPECT_FALSE(clientsperiodesnotation::ModifierDateDebutDeRessources(1, {}, TDateTime()));
    EXPECT_TRUE(clientsdevoirs::ModifierDate(QList<uint32_t>{}, TDateTime()));
    EXPECT_TRUE(clientsdevoirs::SupprimerTableau({}));
    EXPECT_TRUE(periode->FAppels.isEmpty());
    EXPECT_TRUE(devoir->FAppels.isEmpty());
    // A routine of one record over an array operation answers False when that record is refused.
    periode->FRefuses = {8};
    devoir->FRefuses = {8};
    EXPECT_FALSE(clientsperiodesnotation::ModifierClotureDeRessource(1, 8, true));
    EXPECT_FALSE(clientsdevoirs::ModifierDateDevoir(8, TDateTime()));
    EXPECT_TRUE(clientsdevoirs::ModifierDateDevoir(9, TDateTime()));
}

TEST_F(ClientsServicesLogique, SubjectDeletionHandsBackTheRefusedOnes) {
    const Ref<TMatiere> matiere = CreerService<TMatiere>(FBase.Proxies());
    matiere->FRefuses = {2, 5};
    TArrayOfNumero echecs(true, false);
    echecs.Ajouter(9);
    EXPECT_FALSE(clientsmatieres::SupprimerTableau({1, 2, 3, 5}, &echecs));
    ASSERT_EQ(echecs.GetNombreElements(), 3);
    EXPECT_EQ(echecs.GetElement(1), 2u);
    EXPECT_EQ(echecs.GetElement(2), 5u);
    EXPECT_TRUE(clientsmatieres::SupprimerTableau({1, 3}, &echecs));
    EXPECT_EQ(echecs.GetNombreElements(), 3);
}

TEST_F(ClientsServicesLogique, SmsSettingsOfStudentsAndParentsAreSummedUpPerMessage) {
    const Ref<TEleve> eleve = CreerService<TEleve>(FBase.Proxies());
    const Ref<TResponsable> responsable = CreerService<TResponsable>(FBase.Proxies());
    // Four students, one refused with A, three accepted with B: one line per message, in the order
    // of first appearance.
    eleve->FRefuses = {10};
    QString synthese = QStringLiteral("avant");
    EXPECT_FALSE(clientseleves::ModifierReceptionSMSTableau({10, 11, 12, 13}, true, synthese));
    EXPECT_EQ(eleve->FOption, OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(synthese, QStringLiteral("A (3/4)\r\nB (1/4)\r\n"));
    responsable->FRefuses = {1, 2};
    EXPECT_FALSE(clientsresponsables::ModifierAutorisationSMSTableau({1, 2, 3}, true, synthese));
    EXPECT_EQ(synthese, QStringLiteral("A (1/3)\r\nB (2/3)\r\n"));
    EXPECT_TRUE(clientseleves::ModifierReceptionSMSTableau({}, true, synthese));
    EXPECT_TRUE(synthese.isEmpty());
    // The message of a single change goes out with its judgement.
    QString message;
    EXPECT_FALSE(clientseleves::ModifierReceptionSMS(10, true, message));
    EXPECT_EQ(message, QStringLiteral("Pas de téléphone portable"));
}

TEST_F(ClientsServicesLogique, BookingRequestsSplitTheirRoomsAndCountTheirChanges) {
    const Ref<TDemande> demande = CreerService<TDemande>(FBase.Proxies());
    const clientsdemandesreservation::TRessourcesDomaines salles{{5, TypeDomaine{1, 2}}, {3, TypeDomaine{4}}};
    TCardinalDynArray crees{99};
    uint32_t cours = 0;
    EXPECT_TRUE(clientsdemandesreservation::CreerSansCourExistant(1, TypeDomaine{1}, 4, 0xFF, 10, salles, cours, crees));
    EXPECT_TRUE(demande->FDemandeurUtilisateur);
    EXPECT_TRUE(demande->FSansReferences);
    EXPECT_EQ(demande->FRessources, (QList<uint32_t>{5, 3}));
    EXPECT_EQ(demande->FDomaines, (QList<TypeDomaine>{TypeDomaine{1, 2}, TypeDomaine{4}}));
    EXPECT_EQ(cours, 7u);
    EXPECT_EQ(crees, (TCardinalDynArray{70}));
    EXPECT_TRUE(clientsdemandesreservation::CreerAvecCoursExistant(TypeDemandeurDemandeReservation::ddrProfesseur, 1, 2, 0, 0,
                                                                   20, TypeEtatLorsDemande::eld_Libre, {{8, TypeDomaine{3}}},
                                                                   {}, QString(), crees));
    EXPECT_EQ(demande->FRessources, (QList<uint32_t>{8}));
    EXPECT_EQ(crees, (TCardinalDynArray{71}));

    // Count out: never forced; the number of requests changed.
    demande->FRefuses = {2};
    int32_t nombre = -1;
    EXPECT_FALSE(clientsdemandesreservation::ModifierEtatDemandeTableau({1, 2, 3}, TypeEtatDemandeReservation::tdrDemandeValidee,
                                                                        0, false, nombre));
    EXPECT_FALSE(demande->FOnForce);
    EXPECT_EQ(demande->FOption, OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(nombre, 2);
    EXPECT_TRUE(clientsdemandesreservation::ModifierEtatDemandeTableau({}, TypeEtatDemandeReservation::tdrDemandeValidee, 0,
                                                                       false, nombre));
    EXPECT_EQ(nombre, 0);

    // Recipients: nothing to do without requests or without any recipient.
    demande->FAppels.clear();
    EXPECT_TRUE(clientsdemandesreservation::AjouterDestinatairesTableau({1}, {}, {}));
    EXPECT_TRUE(clientsdemandesreservation::SupprimerDestinatairesTableau({}, {4}, {}));
    EXPECT_TRUE(demande->FAppels.isEmpty());
    EXPECT_TRUE(clientsdemandesreservation::SupprimerDestinatairesTableau({1}, {}, {6}));
    EXPECT_EQ(demande->FAppels, QStringList{QStringLiteral("SupprimerDestinatairesTableau")});
}

} // namespace clientsservices_test
} // namespace zv
