#pragma once
// Test helper (header only; tests include it, the program never): a database of the calendars,
// holidays, teacher statuses and families with the user copies and the configuration they read,
// a room table standing for the resources filed in families, and the stored base that keeps them.

#include "model/calendars/calendriers.h"
#include "model/calendars/netcalendriers.h"
#include "model/families/familles.h"
#include "model/families/netfamilles.h"
#include "model/initialisation.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/statuses/statutsprofesseur.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "records/database/basexi.h"
#include "storage/basefile/formateurszv.h"
#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/netbase.h"
#include "storage/sql/structuretable.h"
#include "storage/units/netxi.h"
#include "storage/sql/testsupportsql.h"
#include "stored/tables/testsupportexportsql.h"
#include "stored/tables/testsupportlignes.h"

#include <QtCore/QTemporaryDir>

namespace zv::test {

struct TypeSalleEssai {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeSalleEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

class TXiSalleEssai : public TXiClientServeur<TypeSalleEssai> {
    ZV_CLASSE(TXiSalleEssai, TXiClientServeur<TypeSalleEssai>)
};

// A record pointing to a period, as a grading period does.
struct TypeUtilisePeriodeEssai {
    uint32_t Ident = 0;
    uint32_t NumeroPeriode = 0;
};
ZV_ARTICLE(TypeUtilisePeriodeEssai, ZV_CHAMP(Ident), ZV_CHAMP(NumeroPeriode))

class TXiUtilisePeriodeEssai : public TXiClientServeur<TypeUtilisePeriodeEssai> {
    ZV_CLASSE(TXiUtilisePeriodeEssai, TXiClientServeur<TypeUtilisePeriodeEssai>)
public:
    explicit TXiUtilisePeriodeEssai(TXiPeriode* APeriodes) : FPeriodes(APeriodes) {}
    void DeclarerReferences() override { DeclarerReference(QStringLiteral("NumeroPeriode"), FPeriodes, true); }

private:
    TXiPeriode* FPeriodes;
};

class TBaseXiCalendriers : public TBaseXi {
    ZV_CLASSE(TBaseXiCalendriers, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    uint32_t FConnecte = 0;
    TParametresConfiguration FConfiguration;
    TXiCopieGroupeUtilisateur* XiCopieGroupe = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiCalendrier* XiCalendrier = nullptr;
    TXiPeriode* XiPeriode = nullptr;
    TXiJourFerie* XiJourFerie = nullptr;
    TXiStatutProfesseur* XiStatutProfesseur = nullptr;
    TXiCoutHoraire* XiCoutHoraire = nullptr;
    TXiFamille* XiFamille = nullptr;
    TXiSousFamille* XiSousFamille = nullptr;
    TXiRelationFamille* XiRelationFamille = nullptr;
    TXiSalleEssai* XiSalle = nullptr;
    TXiUtilisePeriodeEssai* XiUtilisePeriode = nullptr;

protected:
    void DeclarerTables() override {
        XiCopieGroupe = AjouterTable(CreerObjet<TXiCopieGroupeUtilisateur>());
        XiCopieUtilisateur = AjouterTable(CreerObjet<TXiCopieUtilisateur>([this] { return FConnecte; }));
        XiCalendrier = AjouterTable(CreerObjet<TXiCalendrier>(XiCopieUtilisateur));
        XiPeriode = AjouterTable(CreerObjet<TXiPeriode>(XiCalendrier));
        XiJourFerie = AjouterTable(CreerObjet<TXiJourFerie>());
        XiStatutProfesseur = AjouterTable(CreerObjet<TXiStatutProfesseur>());
        XiCoutHoraire = AjouterTable(CreerObjet<TXiCoutHoraire>());
        XiFamille = AjouterTable(CreerObjet<TXiFamille>(&FConfiguration, XiCopieUtilisateur));
        XiSousFamille = AjouterTable(CreerObjet<TXiSousFamille>(&FConfiguration, XiFamille));
        XiSalle = AjouterTable(CreerObjet<TXiSalleEssai>());
        XiRelationFamille = AjouterTable(CreerObjet<TXiRelationFamille>(XiFamille, XiSousFamille));
        XiUtilisePeriode = AjouterTable(CreerObjet<TXiUtilisePeriodeEssai>(XiPeriode));
    }
    void DeclarerGenres() override {
        AssocGenres()->Ajouter(TypeGenreFamilles::GF_Salles, XiSalle);
        AssocGenres()->Ajouter(TypeGenreFamilles::GF_Calendriers, XiCalendrier);
    }
};

class TNetBaseCalendriers : public TNetBase {
    ZV_CLASSE(TNetBaseCalendriers, TNetBase)
public:
    explicit TNetBaseCalendriers(TBaseXiCalendriers* ABaseXi)
        : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get(), 0) {}

    void DeclarerNetDonnees() override {
        TNetBase::DeclarerNetDonnees();
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetCalendrier(), &DeclarationNetPeriode(), &DeclarationNetJourFerie(),
              &DeclarationNetFamille(), &DeclarationNetRelationFamille()})
            InstancierNetXiZV(this, *declaration);
    }
    // A version later than every layout of these tables.
    TypeVersion GetVersionApplication() override { return TypeVersion::Create({13, 0, 0, 0}); }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }
};

// A new base of the program's version, in a temporary folder.
struct TBaseCalendriersEssai {
    explicit TBaseCalendriersEssai(bool ACFAActive = false) {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiCalendriers>(0);
        FBaseXi->FConfiguration.SetCFAActive(ACFAActive);
        FBase = std::make_unique<TNetBaseCalendriers>(FBaseXi.get());
        FBase->InitialiserBaseVide();
    }
    ~TBaseCalendriersEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseCalendriers& Base() const { return *FBase; }
    TBaseXiCalendriers& Xi() const { return *FBaseXi; }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiCalendriers> FBaseXi;
    std::unique_ptr<TNetBaseCalendriers> FBase;
};

} // namespace zv::test
