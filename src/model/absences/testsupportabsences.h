#pragma once
// Test helper (header only; tests include it, the program never): the database of the courses
// with the calendars, the booking requests, the cancellations and the absences added, a stand-in
// for the letter and SMS template tables, and the stored base that keeps them in a file.

#include "model/absences/netabsences.h"
#include "model/absences/netannulationscours.h"
#include "model/bookings/netdemandesreservation.h"
#include "model/calendars/calendriers.h"
#include "model/courses/testsupportcours.h"
#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QHash>

#include <gtest/gtest.h>

namespace zv::test {

// A letter or SMS template as far as the absences see one.
struct TypeModeleMessageEssai {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeModeleMessageEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

class TXiLettreTypeEssai : public TXiClientServeur<TypeModeleMessageEssai> {
    ZV_CLASSE(TXiLettreTypeEssai, TXiClientServeur<TypeModeleMessageEssai>)
};
class TXiSMSTypeEssai : public TXiClientServeur<TypeModeleMessageEssai> {
    ZV_CLASSE(TXiSMSTypeEssai, TXiClientServeur<TypeModeleMessageEssai>)
};

// The components of each group, as the resource queries would give them.
class TComposantesEssai : public TImplemente<TObjetInterfacable, IRessourcesComposantes> {
    ZV_CLASSE(TComposantesEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TComposantesEssai() : TImplemente(true) {}
    TypeEnsembleCardinal RessourcesComposantes(const TCardinalDynArray& AGroupes) override {
        TypeEnsembleCardinal composantes;
        for (uint32_t groupe : AGroupes)
            for (uint32_t composante : FComposantes.value(groupe))
                composantes.Add(composante);
        return composantes;
    }
    QHash<uint32_t, TCardinalDynArray> FComposantes;
};

class TBaseXiAbsences : public TBaseXiCours {
    ZV_CLASSE(TBaseXiAbsences, TBaseXiCours)
public:
    using TBaseXiCours::TBaseXiCours;

    TXiLettreTypeEssai* XiLettreType = nullptr;
    TXiSMSTypeEssai* XiSMSType = nullptr;
    TXiCalendrier* XiCalendrier = nullptr;
    TXiPeriode* XiPeriode = nullptr;
    TXiDemandeReservation* XiDemandeReservation = nullptr;
    TXiDemandeReservationHistoriqueCours* XiDemandeReservationHistoriqueCours = nullptr;
    TXiRelationDemandeReservationHistoriqueCoursRessource* XiRelationDemandeReservationHistoriqueCoursRessource = nullptr;
    TXiRelationDemandeReservationSalleInitiale* XiRelationDemandeReservationSalleInitiale = nullptr;
    TXiRelationDemandeReservationSousFamille* XiRelationDemandeReservationSousFamille = nullptr;
    TXiRelationDemandeReservationRelationCours* XiRelationDemandeReservationRelationCours = nullptr;
    TXiRelationDemandeReservationDestinataire* XiRelationDemandeReservationDestinataire = nullptr;
    TXiMotifAnnulation* XiMotifAnnulation = nullptr;
    TXiAnnulationCours* XiAnnulationCours = nullptr;
    TXiRelationAnnulationCoursRessource* XiRelationAnnulationCoursRessource = nullptr;
    TXiMotifAbsence* XiMotifAbsence = nullptr;
    TXiAbsenceEleve* XiAbsenceEleve = nullptr;
    TXiAppel* XiAppel = nullptr;

protected:
    void DeclarerTables() override {
        TBaseXiCours::DeclarerTables();
        XiLettreType = AjouterTable(CreerObjet<TXiLettreTypeEssai>());
        XiSMSType = AjouterTable(CreerObjet<TXiSMSTypeEssai>());
        XiCalendrier = AjouterTable(CreerObjet<TXiCalendrier>(XiCopieUtilisateur));
        XiPeriode = AjouterTable(CreerObjet<TXiPeriode>(XiCalendrier));
        for (TXiClientServeur_* table :
             {static_cast<TXiClientServeur_*>(XiLettreType), static_cast<TXiClientServeur_*>(XiSMSType),
              static_cast<TXiClientServeur_*>(XiCalendrier), static_cast<TXiClientServeur_*>(XiPeriode)})
            table->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(table).get());
        TTablesDemandeReservation demandes{XiCopieUtilisateur, XiCours, XiPeriode, XiSite};
        XiDemandeReservation = AjouterTable(CreerObjet<TXiDemandeReservation>(demandes));
        XiDemandeReservationHistoriqueCours = AjouterTable(
            CreerObjet<TXiDemandeReservationHistoriqueCours>(XiDemandeReservation, XiMatiere, XiTypologieCours, &Temps));
        XiRelationDemandeReservationHistoriqueCoursRessource =
            AjouterTable(CreerObjet<TXiRelationDemandeReservationHistoriqueCoursRessource>(
                XiDemandeReservationHistoriqueCours, XiRessource));
        XiRelationDemandeReservationSalleInitiale =
            AjouterTable(CreerObjet<TXiRelationDemandeReservationSalleInitiale>(XiDemandeReservation, XiRessource));
        XiRelationDemandeReservationSousFamille =
            AjouterTable(CreerObjet<TXiRelationDemandeReservationSousFamille>(XiDemandeReservation, XiSousFamille));
        XiRelationDemandeReservationRelationCours =
            AjouterTable(CreerObjet<TXiRelationDemandeReservationRelationCours>(XiDemandeReservation, XiRelationCours));
        XiRelationDemandeReservationDestinataire =
            AjouterTable(CreerObjet<TXiRelationDemandeReservationDestinataire>(XiDemandeReservation));
        XiMotifAnnulation = AjouterTable(CreerObjet<TXiMotifAnnulation>());
        TTablesAnnulationCours annulations{&Temps,     XiCours, XiMatiere, XiMotifAnnulation, XiPonderation,
                                           XiSite, XiTypologieCours};
        XiAnnulationCours = AjouterTable(CreerObjet<TXiAnnulationCours>(annulations));
        XiRelationAnnulationCoursRessource =
            AjouterTable(CreerObjet<TXiRelationAnnulationCoursRessource>(XiAnnulationCours, XiRessource));
        const TTablesModelesAbsence modeles{XiLettreType, XiSMSType};
        XiMotifAbsence = AjouterTable(CreerObjet<TXiMotifAbsence>(modeles));
        XiAbsenceEleve = AjouterTable(CreerObjet<TXiAbsenceEleve>(XiEleve, XiMotifAbsence, modeles));
        XiAppel = AjouterTable(CreerObjet<TXiAppel>(XiCours));
    }
    void DeclarerGenres() override {
        TBaseXiCours::DeclarerGenres();
        AssocGenres()->Ajouter(TypeDemandeurDemandeReservation::ddrProfesseur, XiRessource);
        AssocGenres()->Ajouter(TypeDemandeurDemandeReservation::ddrUtilisateur, XiCopieUtilisateur);
    }
};

// The course tables' stored base with the booking, cancellation and absence tables.
class TNetBaseAbsences : public TNetBaseCours {
    ZV_CLASSE(TNetBaseAbsences, TNetBaseCours)
public:
    explicit TNetBaseAbsences(TBaseXiAbsences* ABaseXi)
        : TNetBaseCours(ABaseXi), FComposantes(::zv::Creer<TComposantesEssai>()) {}

    void DeclarerNetDonnees() override {
        TNetBaseCours::DeclarerNetDonnees();
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetDemandeReservationHistoriqueCours(), &DeclarationNetDemandeReservation(),
              &DeclarationNetRelationDemandeReservationHistoriqueCoursRessource(),
              &DeclarationNetRelationDemandeReservationSalleInitiale(),
              &DeclarationNetRelationDemandeReservationSousFamille(),
              &DeclarationNetRelationDemandeReservationRelationCours(), &DeclarationNetMotifAnnulation(),
              &DeclarationNetAnnulationCours(), &DeclarationNetMotifAbsence(), &DeclarationNetAbsenceEleve(),
              &DeclarationNetAppel()})
            InstancierNetXiZV(this, *declaration);
        InstancierNetRelationDemandeReservationDestinataire(this);
        InstancierNetRelationAnnulationCoursRessource(this, FComposantes.get());
    }

    Ref<TComposantesEssai> FComposantes;
};

// A new base of the program's version, with what the courses' test base holds.
struct TBaseAbsencesEssai {
    TBaseAbsencesEssai() {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiAbsences>(0);
        FBase = std::make_unique<TNetBaseAbsences>(FBaseXi.get());
        FBase->InitialiserBaseVide();
        TBaseXiAbsences& b = *FBaseXi;
        TypeMatiere matiere;
        b.XiMatiere->InitialiserArticle(matiere);
        matiere.Libelle = QStringLiteral("Mathématiques");
        FMatiere = b.XiMatiere->Ajouter(matiere);
        TypePonderation ponderation;
        ponderation.Numerateur = 1;
        ponderation.Denominateur = 1;
        b.XiPonderation->SetPonderationParDefaut(b.XiPonderation->Ajouter(ponderation));
        TypeTypologieCours typologie;
        b.XiTypologieCours->InitialiserArticle(typologie);
        typologie.Nom = TXiTypologieCours::NomTypologieParDefaut();
        b.XiTypologieCours->SetTypologieParDefaut(b.XiTypologieCours->Ajouter(typologie));
    }
    ~TBaseAbsencesEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseAbsences& Base() const { return *FBase; }
    TBaseXiAbsences& Xi() const { return *FBaseXi; }

    uint32_t AjouterRessource(TypeGenreRessource AGenre, const QString& ANom) {
        TypeRessource ressource;
        FBaseXi->XiRessource->InitialiserRessourceDeGenre(ressource, AGenre);
        ressource.Nom = ANom;
        return FBaseXi->XiRessource->Ajouter(ressource);
    }
    uint32_t AjouterEleve(const QString& ANom) {
        TypeEleve eleve;
        FBaseXi->XiEleve->InitialiserArticle(eleve);
        eleve.Nom = ANom;
        return FBaseXi->XiEleve->Ajouter(eleve);
    }
    uint32_t AjouterCours() {
        TypeCours cours;
        FBaseXi->XiCours->InitialiserArticle(cours);
        cours.NumeroMatiere = FMatiere;
        return FBaseXi->XiCours->Ajouter(cours);
    }

    std::unique_ptr<TBaseXiAbsences> FBaseXi;
    std::unique_ptr<TNetBaseAbsences> FBase;
    uint32_t FMatiere = 0;
};

} // namespace zv::test

namespace zv::test {

// One stored row read into a record; every byte must be used.
template <class T>
T LireLigneStockee(TNetXi* ATable, const QByteArray& AOctets, Ref<IErreur>& AErreur) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    void* stocke = ATable->AllouerArticleStocke();
    const auto libererStocke = qScopeGuard([&] { ATable->LibererArticleStocke(stocke); });
    ATable->LireArticleStocke(formateur, stocke);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize()) << "bytes left after the record";
    T article;
    ATable->ConvertirVersMemoire(stocke, &article, AErreur, false);
    return article;
}

template <class T>
QByteArray EcrireLigneStockee(TNetXi* ATable, const T& AArticle, Ref<IErreur>& AErreur) {
    void* stocke = ATable->AllouerArticleStocke();
    const auto libererStocke = qScopeGuard([&] { ATable->LibererArticleStocke(stocke); });
    ATable->ConvertirVersStocke(&AArticle, stocke, 1, AErreur);
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ATable->EcrireArticleStocke(formateur, stocke);
    return flux.Octets();
}

// A whole block of rows, header included, read into the table; then what the table does after
// its block (initial records, post-table converters).
inline void LireBlocStocke(TNetXi* ATable, const QList<QByteArray>& ALignes, Ref<IErreur>& AErreur) {
    TOctets octets;
    octets.Cardinal(0).Integer(int32_t(ALignes.size()));
    for (const QByteArray& ligne : ALignes)
        octets.Ligne().Brut(ligne);
    TMemoryStream flux(octets.Octets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ATable->LireEntete(formateur, AErreur);
    ATable->LireDonnees(formateur, AErreur);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    ATable->ApresLecture(AErreur);
}

} // namespace zv::test
