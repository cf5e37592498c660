#pragma once
// Test helper (header only; tests include it, the program never): curriculum, module, subject,
// course-grouping, grading-period, assignment, student, parent, booking-request and hour-label
// services of the tests. Each notes the name of every operation called and the option it was
// given, answers FResultat, and raises instead when FLever is set; a test derives from them and
// overrides the operations it needs.

#include "foundation/errors/exception.h"
#include "model/bookings/interfacesreservations.h"
#include "model/curricula/interfacescursus.h"
#include "model/grading/interfacesnotation.h"
#include "model/parameters/interfaceslibellesheures.h"
#include "model/people/interfacesresponsables.h"
#include "model/people/serviceseleve.h"
#include "model/subjects/interfacesmatieres.h"
#include "proxies/serviceinvocable.h"

#include <QtCore/QStringList>

#include <optional>

namespace zv::test {

struct TNoteurAppels {
    void Noter(const QString& ANom) {
        FAppels.append(ANom);
        if (FLever)
            throw Exception(QStringLiteral("Refus du service d'essai"));
    }
    void Noter(const QString& ANom, TypeOptionOperationTableau AOption) {
        FOption = AOption;
        Noter(ANom);
    }

    QStringList FAppels;
    std::optional<TypeOptionOperationTableau> FOption;
    Ref<IResultat> FResultat;
    bool FLever = false;
};

class TServiceCursusEssai : public TImplemente<TServiceInvocable, IServiceCursus>, public TNoteurAppels {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceCursusEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(const QString&, const QString&, uint32_t&) override { Noter(QStringLiteral("Creer")); }
    void AjouterModule(uint32_t, uint32_t, uint32_t&) override { Noter(QStringLiteral("AjouterModule")); }
    Ref<IResultat> AjouterModules(uint32_t, std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("AjouterModules"), AOption); return FResultat; }
    Ref<IResultat> AjouterModulesPourTableau(std::span<const uint32_t>, std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("AjouterModulesPourTableau"), AOption); return FResultat; }
    void Dupliquer(uint32_t, uint32_t&) override { Noter(QStringLiteral("Dupliquer")); }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t>, TCardinalDynArray&, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("DupliquerTableau"), AOption); return FResultat; }
    void ModifierLibelle(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierLibelle")); }
    void ModifierCode(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierCode")); }
    void ModifierProprio(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierProprio")); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierProprioTableau"), AOption); return FResultat; }
    void Supprimer(uint32_t) override { Noter(QStringLiteral("Supprimer")); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerTableau"), AOption); return FResultat; }
    void EnleverModule(uint32_t, uint32_t) override { Noter(QStringLiteral("EnleverModule")); }
    Ref<IResultat> EnleverTableauModules(uint32_t, std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("EnleverTableauModules"), AOption); return FResultat; }
    Ref<IResultat> Enlever(std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("Enlever"), AOption); return FResultat; }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceCursus>().get(), 4); }
};

class TServiceModuleEssai : public TImplemente<TServiceInvocable, IServiceModule>, public TNoteurAppels {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceModuleEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(const QString&, uint32_t&) override { Noter(QStringLiteral("Creer")); }
    void CreerAvecCode(const QString&, const QString&, uint32_t&) override { Noter(QStringLiteral("CreerAvecCode")); }
    void Dupliquer(uint32_t, uint32_t&) override { Noter(QStringLiteral("Dupliquer")); }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t>, TCardinalDynArray&, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("DupliquerTableau"), AOption); return FResultat; }
    void ModifierLibelle(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierLibelle")); }
    void ModifierCode(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierCode")); }
    void ModifierProprio(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierProprio")); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierProprioTableau"), AOption); return FResultat; }
    void Supprimer(uint32_t) override { Noter(QStringLiteral("Supprimer")); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerTableau"), AOption); return FResultat; }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceModule>().get(), 4); }
};

class TServiceMatiereEssai : public TImplemente<TServiceInvocable, IServiceMatiere>, public TNoteurAppels {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceMatiereEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(const QString&, const QString&, int32_t, uint32_t&) override { Noter(QStringLiteral("Creer")); }
    void ModifierChampsImportation(uint32_t, const QString&, const QString&, const QString&, int32_t, int32_t, const QString&) override { Noter(QStringLiteral("ModifierChampsImportation")); }
    void ModifierCode(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierCode")); }
    void ModifierLibelle(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierLibelle")); }
    void ModifierNomComplet(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierNomComplet")); }
    void ModifierIdentifiant(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierIdentifiant")); }
    void ModifierCoeff(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierCoeff")); }
    Ref<IResultat> ModifierMHJDuTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierMHJDuTableau"), AOption); return FResultat; }
    Ref<IResultat> ModifierMHHDuTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierMHHDuTableau"), AOption); return FResultat; }
    void ModifierMaxHeuresJour(uint32_t, int32_t) override { Noter(QStringLiteral("ModifierMaxHeuresJour")); }
    void ModifierMaxHeuresHebdo(uint32_t, int32_t) override { Noter(QStringLiteral("ModifierMaxHeuresHebdo")); }
    void ModifierCouleur(uint32_t, int32_t) override { Noter(QStringLiteral("ModifierCouleur")); }
    Ref<IResultat> ModifierCouleurTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierCouleurTableau"), AOption); return FResultat; }
    void ModifierPublication(uint32_t, bool) override { Noter(QStringLiteral("ModifierPublication")); }
    Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierPublicationTableau"), AOption); return FResultat; }
    void ModifierNonImprimable(uint32_t, bool) override { Noter(QStringLiteral("ModifierNonImprimable")); }
    void ModifierProprio(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierProprio")); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierProprioTableau"), AOption); return FResultat; }
    Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("EffacerIdentifiantTableau"), AOption); return FResultat; }
    Ref<IResultat> Supprimer(uint32_t) override { Noter(QStringLiteral("Supprimer")); return FResultat; }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerTableau"), AOption); return FResultat; }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceMatiere>().get(), 4); }
};

class TServiceRegroupementCoursEssai : public TImplemente<TServiceInvocable, IServiceRegroupementCours>, public TNoteurAppels {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceRegroupementCoursEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(const QString&, uint32_t&) override { Noter(QStringLiteral("Creer")); }
    void Supprimer(uint32_t) override { Noter(QStringLiteral("Supprimer")); }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceRegroupementCours>().get(), 4); }
};

class TServicePeriodeNotationEssai : public TImplemente<TServiceInvocable, IServicePeriodeNotation>, public TNoteurAppels {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServicePeriodeNotationEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(const QString&, uint32_t, TDateTime, TDateTime, uint32_t&) override { Noter(QStringLiteral("Creer")); }
    void ModifierLibelle(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierLibelle")); }
    void ModifierDateDebut(uint32_t, TDateTime) override { Noter(QStringLiteral("ModifierDateDebut")); }
    void ModifierDateFin(uint32_t, TDateTime) override { Noter(QStringLiteral("ModifierDateFin")); }
    void ModifierAbreviation(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierAbreviation")); }
    Ref<IResultat> ModifierProprioPeriodesHorsCalendrier(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierProprioPeriodesHorsCalendrier"), AOption); return FResultat; }
    Ref<IResultat> AffecterCalendrierAuxRessources(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("AffecterCalendrierAuxRessources"), AOption); return FResultat; }
    Ref<IResultat> EnleverCalendrierDesRessources(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("EnleverCalendrierDesRessources"), AOption); return FResultat; }
    Ref<IResultat> AffecterPeriodesHorsCalendrierAuxRessources(std::span<const uint32_t>, std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("AffecterPeriodesHorsCalendrierAuxRessources"), AOption); return FResultat; }
    Ref<IResultat> EnleverPeriodesHorsCalendrierDesRessources(std::span<const uint32_t>, std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("EnleverPeriodesHorsCalendrierDesRessources"), AOption); return FResultat; }
    Ref<IResultat> ModifierDateDebutDeRessources(uint32_t, std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierDateDebutDeRessources"), AOption); return FResultat; }
    Ref<IResultat> ModifierDateFinDeRessources(uint32_t, std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierDateFinDeRessources"), AOption); return FResultat; }
    Ref<IResultat> ModifierDatePublicationReleveDeRessources(uint32_t, std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierDatePublicationReleveDeRessources"), AOption); return FResultat; }
    Ref<IResultat> ModifierDatePublicationBulletinDeRessources(uint32_t, std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierDatePublicationBulletinDeRessources"), AOption); return FResultat; }
    Ref<IResultat> ModifierCoefficientDeRessources(uint32_t, std::span<const uint32_t>, uint16_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierCoefficientDeRessources"), AOption); return FResultat; }
    void ModifierArrondiDeRessource(uint32_t, uint32_t, TypeArrondiNote) override { Noter(QStringLiteral("ModifierArrondiDeRessource")); }
    Ref<IResultat> ModifierClotureDeRessources(uint32_t, std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierClotureDeRessources"), AOption); return FResultat; }
    Ref<IResultat> ModifierCouleur(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierCouleur"), AOption); return FResultat; }
    Ref<IResultat> ModifierObservationGeneraleDEleveRessourcePeriodeNotation(uint32_t, uint32_t, uint32_t, const QString&) override { Noter(QStringLiteral("ModifierObservationGeneraleDEleveRessourcePeriodeNotation")); return FResultat; }
    Ref<IResultat> ModifierDecisionDEleveRessourcePeriodeNotation(uint32_t, uint32_t, uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierDecisionDEleveRessourcePeriodeNotation")); return FResultat; }
    Ref<IResultat> ModifierCorrectionDEleveRessourcePeriodeNotation(uint32_t, uint32_t, uint32_t, uint16_t) override { Noter(QStringLiteral("ModifierCorrectionDEleveRessourcePeriodeNotation")); return FResultat; }
    Ref<IResultat> Supprimer(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("Supprimer"), AOption); return FResultat; }
    void CloturerPeriodesEcoulees() override { Noter(QStringLiteral("CloturerPeriodesEcoulees")); }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServicePeriodeNotation>().get(), 4); }
};

class TServiceDevoirEssai : public TImplemente<TServiceInvocable, IServiceDevoir>, public TNoteurAppels {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceDevoirEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void CreerSimple(uint32_t, TDateTime, uint16_t, bool, bool, bool, const QString&, uint16_t, bool, TDateTime, uint32_t, uint32_t&) override { Noter(QStringLiteral("CreerSimple")); }
    Ref<IResultat> ModifierService(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierService"), AOption); return FResultat; }
    Ref<IResultat> ModifierDate(std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierDate"), AOption); return FResultat; }
    Ref<IResultat> ModifierDatePublication(std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierDatePublication"), AOption); return FResultat; }
    void ModifierDateDevoirEtDatePublication(uint32_t, TDateTime, TDateTime) override { Noter(QStringLiteral("ModifierDateDevoirEtDatePublication")); }
    Ref<IResultat> ModifierCoefficient(std::span<const uint32_t>, uint16_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierCoefficient"), AOption); return FResultat; }
    void ModifierCommentaire(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierCommentaire")); }
    void ModifierBareme(uint32_t, uint16_t) override { Noter(QStringLiteral("ModifierBareme")); }
    void ModifierRamenerSur20(uint32_t, bool) override { Noter(QStringLiteral("ModifierRamenerSur20")); }
    Ref<IResultat> ModifierFacultatif(std::span<const uint32_t>, bool, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierFacultatif"), AOption); return FResultat; }
    Ref<IResultat> ModifierVerrouillage(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierVerrouillage"), AOption); return FResultat; }
    void ModifierPeriode(uint32_t, uint32_t, std::span<const uint32_t>) override { Noter(QStringLiteral("ModifierPeriode")); }
    void AjouterPeriode(uint32_t, uint32_t, uint32_t) override { Noter(QStringLiteral("AjouterPeriode")); }
    void EnleverPeriode(uint32_t, uint32_t, uint32_t) override { Noter(QStringLiteral("EnleverPeriode")); }
    void ModifierParametrage(uint32_t, TDateTime, uint16_t, bool, bool, bool, const QString&, uint16_t, bool, TDateTime, uint32_t) override { Noter(QStringLiteral("ModifierParametrage")); }
    Ref<IResultat> ModifierGenreNotation(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierGenreNotation"), AOption); return FResultat; }
    void Supprimer(uint32_t, bool) override { Noter(QStringLiteral("Supprimer")); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerTableau"), AOption); return FResultat; }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceDevoir>().get(), 4); }
};

class TServiceEleveEssai : public TImplemente<TServiceInvocable, IServiceEleve>, public TNoteurAppels {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceEleveEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(const QString&, const QString&, TDateTime, bool, uint32_t&) override { Noter(QStringLiteral("Creer")); }
    void InsererDansLaRessource(uint32_t, uint32_t, TDateTime, uint32_t&) override { Noter(QStringLiteral("InsererDansLaRessource")); }
    Ref<IResultat> InsererTableauDansLaRessource(std::span<const uint32_t>, uint32_t, TDateTime, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("InsererTableauDansLaRessource"), AOption); return FResultat; }
    Ref<IResultat> InsererTableauDansTableauRessource(std::span<const uint32_t>, std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("InsererTableauDansTableauRessource"), AOption); return FResultat; }
    void ModifierCivilite(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierCivilite")); }
    Ref<IResultat> ModifierCiviliteTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierCiviliteTableau"), AOption); return FResultat; }
    void ModifierNom(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierNom")); }
    void ModifierNomJF(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierNomJF")); }
    void ModifierPrenom(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierPrenom")); }
    Ref<IResultat> ModifierNumeroNational(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierNumeroNational")); return FResultat; }
    Ref<IResultat> ModifierNumeroSecuriteS(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierNumeroSecuriteS")); return FResultat; }
    Ref<IResultat> ModifierCleSecuriteS(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierCleSecuriteS")); return FResultat; }
    Ref<IResultat> ModifierCommentaire(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierCommentaire")); return FResultat; }
    Ref<IResultat> ModifierCotisation(uint32_t, TypeCotisation) override { Noter(QStringLiteral("ModifierCotisation")); return FResultat; }
    Ref<IResultat> ModifierNumeroContrat(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierNumeroContrat")); return FResultat; }
    void ModifierAssurance(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierAssurance")); }
    void ModifierMutuelle(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierMutuelle")); }
    void ModifierMotifCotisation(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierMotifCotisation")); }
    void ModifierDate(uint32_t, TDateTime) override { Noter(QStringLiteral("ModifierDate")); }
    void ModifierLieu(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierLieu")); }
    Ref<IResultat> ModifierLieuTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierLieuTableau"), AOption); return FResultat; }
    void ModifierPays(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierPays")); }
    Ref<IResultat> ModifierPaysTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierPaysTableau"), AOption); return FResultat; }
    void ModifierSexe(uint32_t, bool) override { Noter(QStringLiteral("ModifierSexe")); }
    Ref<IResultat> ModifierSexeTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierSexeTableau"), AOption); return FResultat; }
    void ModifierCursus(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierCursus")); }
    void ModifierRedoublant(uint32_t, bool) override { Noter(QStringLiteral("ModifierRedoublant")); }
    Ref<IResultat> ModifierRedoublantTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierRedoublantTableau"), AOption); return FResultat; }
    void ModifierModaliteAdmission(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierModaliteAdmission")); }
    Ref<IResultat> ModifierModaliteAdmissionTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierModaliteAdmissionTableau"), AOption); return FResultat; }
    void ModifierEmail(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierEmail")); }
    void ModifierAdresse1(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierAdresse1")); }
    void ModifierAdresse2(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierAdresse2")); }
    void ModifierAdresse3(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierAdresse3")); }
    void ModifierAdresse4(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierAdresse4")); }
    void ModifierCodePostal(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierCodePostal")); }
    void ModifierVille(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierVille")); }
    Ref<IResultat> ModifierVilleTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierVilleTableau"), AOption); return FResultat; }
    void ModifierPaysAdresse(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierPaysAdresse")); }
    void ModifierProvinceAdresse(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierProvinceAdresse")); }
    void ModifierTelephoneFixe(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierTelephoneFixe")); }
    void ModifierTelephonePortable(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierTelephonePortable")); }
    void ModifierTelephonePortableIndicatif(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierTelephonePortableIndicatif")); }
    Ref<IResultat> ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t>, const QString&, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierTelephonePortableIndicatifTableau"), AOption); return FResultat; }
    void ModifierProprio(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierProprio")); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierProprioTableau"), AOption); return FResultat; }
    Ref<IResultat> ModifierReceptionSMS(uint32_t, bool) override { Noter(QStringLiteral("ModifierReceptionSMS")); return FResultat; }
    Ref<IResultat> ModifierReceptionSMSTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierReceptionSMSTableau"), AOption); return FResultat; }
    void ModifierDestinataireEnvoiInfo(uint32_t, bool) override { Noter(QStringLiteral("ModifierDestinataireEnvoiInfo")); }
    Ref<IResultat> ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierDestinataireEnvoiInfoEleveTabeauPourTableau"), AOption); return FResultat; }
    void ModifierIdentifiant(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierIdentifiant")); }
    Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("EffacerIdentifiantTableau"), AOption); return FResultat; }
    void ModifierIdentifiantConnexion(uint32_t, const TypeLoginChiffre&) override { Noter(QStringLiteral("ModifierIdentifiantConnexion")); }
    void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&, bool) override { Noter(QStringLiteral("ModifierMotDePasse")); }
    Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t>, const TypeMotDePasseChiffre&, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierMotDePasseDuTableau"), AOption); return FResultat; }
    void AffecterPhoto(uint32_t, uint32_t) override { Noter(QStringLiteral("AffecterPhoto")); }
    Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("GenererAutomatiquementMotDePasseTableau"), AOption); return FResultat; }
    void ModifierDateEntreeDansLaPromoEleve(uint32_t, TDateTime, bool) override { Noter(QStringLiteral("ModifierDateEntreeDansLaPromoEleve")); }
    Ref<IResultat> ModifierDateEntreeDansTableauPromoEleve(std::span<const uint32_t>, TDateTime, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierDateEntreeDansTableauPromoEleve"), AOption); return FResultat; }
    void ModifierDateSortieDansLaPromoEleve(uint32_t, TDateTime, bool) override { Noter(QStringLiteral("ModifierDateSortieDansLaPromoEleve")); }
    Ref<IResultat> ModifierDateSortieDansTableauPromoEleve(std::span<const uint32_t>, TDateTime, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierDateSortieDansTableauPromoEleve"), AOption); return FResultat; }
    void SupprimerPromotionsAffecteesHorsDate(TDateTime, TDateTime) override { Noter(QStringLiteral("SupprimerPromotionsAffecteesHorsDate")); }
    void ModifierIdentifiantCAS(uint32_t, const TypeLoginChiffre&) override { Noter(QStringLiteral("ModifierIdentifiantCAS")); }
    Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("EffacerIdentifiantCASTableau"), AOption); return FResultat; }
    void ModifierPublication(uint32_t, bool) override { Noter(QStringLiteral("ModifierPublication")); }
    Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierPublicationTableau"), AOption); return FResultat; }
    Ref<IResultat> ModifierPromotionsTableau(std::span<const uint32_t>, TDateTime, std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierPromotionsTableau"), AOption); return FResultat; }
    Ref<IResultat> TransfererTableauVersLaRessource(std::span<const uint32_t>, uint32_t, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("TransfererTableauVersLaRessource"), AOption); return FResultat; }
    void Supprimer(uint32_t) override { Noter(QStringLiteral("Supprimer")); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerTableau"), AOption); return FResultat; }
    Ref<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerTous"), AOption); return FResultat; }
    Ref<IResultat> RetirerDeLaRessource(uint32_t, uint32_t, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("RetirerDeLaRessource"), AOption); return FResultat; }
    Ref<IResultat> RetirerTableauDeLaRessource(std::span<const uint32_t>, uint32_t, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("RetirerTableauDeLaRessource"), AOption); return FResultat; }
    Ref<IResultat> RetirerTableauDuTableauRessources(std::span<const uint32_t>, std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("RetirerTableauDuTableauRessources"), AOption); return FResultat; }
    Ref<IResultat> SupprimerTousDesRessourcesTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerTousDesRessourcesTableau"), AOption); return FResultat; }
    Ref<IResultat> SupprimerToutesLesPromosDesEtudiantsTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerToutesLesPromosDesEtudiantsTableau"), AOption); return FResultat; }
    Ref<IResultat> SupprimerToutesLesNotesInutilesDesEtudiantsTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerToutesLesNotesInutilesDesEtudiantsTableau"), AOption); return FResultat; }
    Ref<IResultat> SupprimerTableauRelationsRessourceEleve(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerTableauRelationsRessourceEleve"), AOption); return FResultat; }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceEleve>().get(), 4); }
};

class TServiceResponsableEssai : public TImplemente<TServiceInvocable, IServiceResponsable>, public TNoteurAppels {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceResponsableEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void CreerSurModele(TypeResponsable&, uint32_t&) override { Noter(QStringLiteral("CreerSurModele")); }
    void Modifier(uint32_t, TypeResponsable&) override { Noter(QStringLiteral("Modifier")); }
    void ModifierVille(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierVille")); }
    Ref<IResultat> ModifierVilleTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierVilleTableau"), AOption); return FResultat; }
    void ModifierPays(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierPays")); }
    Ref<IResultat> ModifierPaysTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierPaysTableau"), AOption); return FResultat; }
    void ModifierDestinataireEnvoiInfo(uint32_t, bool) override { Noter(QStringLiteral("ModifierDestinataireEnvoiInfo")); }
    Ref<IResultat> ModifierDestinataireEnvoiInfoTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierDestinataireEnvoiInfoTableau"), AOption); return FResultat; }
    void ModifierSituation(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierSituation")); }
    Ref<IResultat> ModifierSituationTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierSituationTableau"), AOption); return FResultat; }
    void ModifierProfession(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierProfession")); }
    Ref<IResultat> ModifierProfessionTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierProfessionTableau"), AOption); return FResultat; }
    Ref<IResultat> ModifierAutorisationSMS(uint32_t, bool) override { Noter(QStringLiteral("ModifierAutorisationSMS")); return FResultat; }
    Ref<IResultat> ModifierAutorisationSMSTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierAutorisationSMSTableau"), AOption); return FResultat; }
    void ModifierCivilite(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierCivilite")); }
    Ref<IResultat> ModifierCiviliteTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierCiviliteTableau"), AOption); return FResultat; }
    void ModifierProvince(uint32_t, uint32_t) override { Noter(QStringLiteral("ModifierProvince")); }
    Ref<IResultat> ModifierProvinceTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierProvinceTableau"), AOption); return FResultat; }
    void Supprimer(uint32_t) override { Noter(QStringLiteral("Supprimer")); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerTableau"), AOption); return FResultat; }
    void ModifierTelephonePortableIndicatif(uint32_t, const QString&) override { Noter(QStringLiteral("ModifierTelephonePortableIndicatif")); }
    Ref<IResultat> ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t>, const QString&, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierTelephonePortableIndicatifTableau"), AOption); return FResultat; }
    void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&, bool) override { Noter(QStringLiteral("ModifierMotDePasse")); }
    void ModifierIdentifiantConnexion(uint32_t, const TypeLoginChiffre&) override { Noter(QStringLiteral("ModifierIdentifiantConnexion")); }
    void ModifierIdentifiantCAS(uint32_t, const TypeLoginChiffre&) override { Noter(QStringLiteral("ModifierIdentifiantCAS")); }
    Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("EffacerIdentifiantCASTableau"), AOption); return FResultat; }
    Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("GenererAutomatiquementMotDePasseTableau"), AOption); return FResultat; }
    Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t>, const TypeMotDePasseChiffre&, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierMotDePasseDuTableau"), AOption); return FResultat; }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceResponsable>().get(), 4); }
};

class TServiceDemandeReservationEssai : public TImplemente<TServiceInvocable, IServiceDemandeReservation>, public TNoteurAppels {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceDemandeReservationEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void CreerSansCourExistant(TypeDemandeurDemandeReservation, uint32_t, const TypeDomaine&, int32_t, uint32_t, uint32_t, uint32_t, int32_t, uint32_t, int32_t, int32_t, TypeEtatLorsDemande, std::span<const uint32_t>, const QList<TypeDomaine>&, std::span<const uint32_t>, const QString&, uint32_t&, TCardinalDynArray&) override { Noter(QStringLiteral("CreerSansCourExistant")); }
    void CreerAvecCoursExistant(TypeDemandeurDemandeReservation, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, TypeEtatLorsDemande, std::span<const uint32_t>, const QList<TypeDomaine>&, std::span<const uint32_t>, const QString&, TCardinalDynArray&) override { Noter(QStringLiteral("CreerAvecCoursExistant")); }
    Ref<IResultat> CreerRelationReservationHistoriqueCoursRessource(uint32_t, uint32_t, const TypeDomaine&, uint32_t&) override { Noter(QStringLiteral("CreerRelationReservationHistoriqueCoursRessource")); return FResultat; }
    Ref<IResultat> AjouterDestinatairesTableau(std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("AjouterDestinatairesTableau"), AOption); return FResultat; }
    Ref<IResultat> SupprimerDestinatairesTableau(std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerDestinatairesTableau"), AOption); return FResultat; }
    Ref<IResultat> ModifierEtatDemandeTableau(std::span<const uint32_t>, TypeEtatDemandeReservation, uint32_t, bool, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierEtatDemandeTableau"), AOption); return FResultat; }
    Ref<IResultat> CopierSallesDansCoursAssociePourTableau(std::span<const uint32_t>, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("CopierSallesDansCoursAssociePourTableau"), AOption); return FResultat; }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("SupprimerTableau"), AOption); return FResultat; }
    void SupprimerDemandeReservationDestinataire(uint32_t) override { Noter(QStringLiteral("SupprimerDemandeReservationDestinataire")); }
    Ref<IResultat> ModifierMotifTransfertTableau(std::span<const uint32_t>, const QString&, TypeOptionOperationTableau AOption) override { Noter(QStringLiteral("ModifierMotifTransfertTableau"), AOption); return FResultat; }
    Ref<IResultat> AjouterSalleDansCoursAssocie(uint32_t, uint32_t, const TypeDomaine&, const TypeParametresDiagnostic&) override { Noter(QStringLiteral("AjouterSalleDansCoursAssocie")); return FResultat; }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceDemandeReservation>().get(), 4); }
};

class TServiceLibelleHeureEssai : public TImplemente<TServiceInvocable, IServiceLibelleHeure>, public TNoteurAppels {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceLibelleHeureEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void ModifierHoraire(TypePositionPlage, int32_t, const QString&) override { Noter(QStringLiteral("ModifierHoraire")); }
    void ModifierVisibleEcranQrx(TypePositionPlage, int32_t, bool) override { Noter(QStringLiteral("ModifierVisibleEcranQrx")); }
    void ModifierVisibleImpressionQrx(TypePositionPlage, int32_t, bool) override { Noter(QStringLiteral("ModifierVisibleImpressionQrx")); }
    void ModifierVisibleEcranPlanning(TypePositionPlage, int32_t, bool) override { Noter(QStringLiteral("ModifierVisibleEcranPlanning")); }
    void ModifierVisibleImpressionPlanning(TypePositionPlage, int32_t, bool) override { Noter(QStringLiteral("ModifierVisibleImpressionPlanning")); }
    void ModifierTableauHoraire(std::span<const int32_t>, std::span<const QString>, std::span<const QString>) override { Noter(QStringLiteral("ModifierTableauHoraire")); }
    void ModifierTableauVisibleEcranQrx(std::span<const int32_t>, std::span<const bool>, std::span<const bool>) override { Noter(QStringLiteral("ModifierTableauVisibleEcranQrx")); }
    void ModifierTableauVisibleImpressionQrx(std::span<const int32_t>, std::span<const bool>, std::span<const bool>) override { Noter(QStringLiteral("ModifierTableauVisibleImpressionQrx")); }
    void ModifierTableauVisibleEcranPlanning(std::span<const int32_t>, std::span<const bool>, std::span<const bool>) override { Noter(QStringLiteral("ModifierTableauVisibleEcranPlanning")); }
    void ModifierTableauVisibleImpressionPlanning(std::span<const int32_t>, std::span<const bool>, std::span<const bool>) override { Noter(QStringLiteral("ModifierTableauVisibleImpressionPlanning")); }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceLibelleHeure>().get(), 4); }
};

} // namespace zv::test
