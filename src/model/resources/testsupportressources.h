#pragma once
// Test helper (header only; tests include it, the program never): a database of the resources
// with the sites, the reference lists a teacher points to, the user copies and a small table of
// teacher statuses that gives the defaults, and the stored base that keeps them in a file.

#include "model/initialisation.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/parametrestemps.h"
#include "model/references/listesreference.h"
#include "model/references/netreferences.h"
#include "model/resources/netlibelles.h"
#include "model/resources/netressources.h"
#include "model/resources/netsites.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netbase.h"

#include <QtCore/QTemporaryDir>

namespace zv::test {

struct TypeStatutEssai {
    uint32_t Ident = 0;
    QString Nom;
    int32_t Quotite = 0;
    int32_t T1 = 0;
    int32_t T2Forfait = 0;
    int32_t T3 = 0;
    bool Defaut = false;
};
ZV_ARTICLE(TypeStatutEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Quotite), ZV_CHAMP(T1), ZV_CHAMP(T2Forfait),
           ZV_CHAMP(T3), ZV_CHAMP(Defaut))

class TXiStatutEssai : public TXiClientServeur<TypeStatutEssai> {
    ZV_CLASSE(TXiStatutEssai, TXiClientServeur<TypeStatutEssai>)
public:
    TXiStatutEssai() : FIndexDefaut(CreerIndex(false, {QStringLiteral("Defaut")})) {}
    TIndexComparaison_* FIndexDefaut;
};

// The defaults the resource table asks for, from the statuses of the test; the other tables give
// the numbers set here.
class TDefautsEssai : public IDefautsRessource {
public:
    explicit TDefautsEssai(TXiStatutEssai* AStatuts) : FStatuts(AStatuts) {}
    uint32_t StatutParDefaut() const override {
        return NumeroDeCle(FStatuts->FIndexDefaut, &TypeStatutEssai::Defaut, true);
    }
    bool QuotitesDeStatut(uint32_t ANumero, TypeQuotitesStatut& AQuotites) const override {
        const TypeStatutEssai* statut = FStatuts->Donnees(ANumero);
        if (!statut)
            return false;
        AQuotites.Quotite = statut->Quotite;
        AQuotites.T1 = statut->T1;
        AQuotites.T2Forfait = statut->T2Forfait;
        AQuotites.T3 = statut->T3;
        return true;
    }
    uint32_t StatutDeCoefficient(double AValeur) const override {
        TCardinalDynArray numeros;
        FStatuts->ListeNumeros(numeros);
        std::sort(numeros.begin(), numeros.end());
        double meilleure = AValeur;
        uint32_t resultat = 0;
        for (uint32_t numero : numeros) {
            TypeQuotitesStatut q;
            QuotitesDeStatut(numero, q);
            const double distance = std::abs(CoefficientDeStatut(q) * 10000 - AValeur);
            if (distance < meilleure) {
                meilleure = distance;
                resultat = numero;
                if (distance == 0)
                    break;
            }
        }
        return resultat;
    }
    uint32_t CalendrierParDefaut() const override { return FCalendrier; }
    uint32_t MaquetteBulletinParDefaut() const override { return FMaquetteBulletin; }
    uint32_t MaquetteReleveParDefaut() const override { return FMaquetteReleve; }
    uint32_t ProfilPredefini() const override { return FProfil; }

    TXiStatutEssai* FStatuts;
    uint32_t FCalendrier = 0;
    uint32_t FMaquetteBulletin = 0;
    uint32_t FMaquetteReleve = 0;
    uint32_t FProfil = 0;
};

// The logins and staff of the test: what the conversion of older files created, in order.
class TComptesEssai : public IComptesAnciensRessource {
public:
    struct TAuthentifiant {
        TypeCompteAncien Compte;
        uint32_t Individu;
        bool CAS;
        QString Login;
        TypeMotDePasseChiffre MotDePasse;
        bool Masque;
    };
    bool LoginUtilise(TypeCompteAncien ACompte, const QString& ALogin) const override {
        for (const TAuthentifiant& a : Authentifiants)
            if (a.Compte == ACompte && a.Login.compare(ALogin, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    uint32_t CreerAuthentifiant(TypeCompteAncien ACompte, uint32_t AIndividu, bool ACAS, const TypeLoginChiffre& ALogin,
                                const TypeMotDePasseChiffre& AMotDePasse, bool AMasquer) override {
        Authentifiants.append({ACompte, AIndividu, ACAS, ALogin.GetLoginEnClair(), AMotDePasse, AMasquer});
        return uint32_t(Authentifiants.size());
    }
    int32_t LongueurMotDePasse() const override { return Longueur; }
    uint32_t PersonnelDeNom(const QString& ANom) const override {
        return uint32_t(Personnels.indexOf(ANom) + 1);
    }
    uint32_t CreerPersonnel(const QString& ANom, const QString& AEmail) override {
        if (ANom == Refuse)
            throw Exception(QStringLiteral("refusé"));
        Personnels.append(ANom);
        Emails.append(AEmail);
        return uint32_t(Personnels.size());
    }
    void AjouterLogisticienSalle(uint32_t APersonnel, uint32_t ASalle) override {
        Logisticiens.append({APersonnel, ASalle});
    }

    QList<TAuthentifiant> Authentifiants;
    QStringList Personnels;
    QStringList Emails;
    QList<QPair<uint32_t, uint32_t>> Logisticiens;
    int32_t Longueur = 0;
    QString Refuse;
};

class TBaseXiRessources : public TBaseXi {
    ZV_CLASSE(TBaseXiRessources, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    TXiCivilite* XiCivilite = nullptr;
    TXiPays* XiPays = nullptr;
    TXiProvince* XiProvince = nullptr;
    TXiLieu* XiLieu = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiSite* XiSite = nullptr;
    TXiTrajetSite* XiTrajetSite = nullptr;
    TXiStatutEssai* XiStatut = nullptr;
    TXiRessource* XiRessource = nullptr;
    TParametresConfiguration Configuration;
    TParametresStatutProfesseur StatutProfesseur;
    TParametresNotation Notation;
    TParametresTemps Temps;
    std::unique_ptr<TDefautsEssai> Defauts;
    TComptesEssai Comptes;
    uint32_t UtilisateurConnecte = 0;

protected:
    void DeclarerTables() override {
        XiCivilite = AjouterTable(CreerObjet<TXiCivilite>());
        XiPays = AjouterTable(CreerObjet<TXiPays>());
        XiProvince = AjouterTable(CreerObjet<TXiProvince>());
        XiLieu = AjouterTable(CreerObjet<TXiLieu>(XiPays));
        XiCopieUtilisateur =
            AjouterTable(CreerObjet<TXiCopieUtilisateur>([this] { return UtilisateurConnecte; }));
        XiSite = AjouterTable(CreerObjet<TXiSite>());
        XiTrajetSite = AjouterTable(CreerObjet<TXiTrajetSite>(XiSite));
        XiStatut = AjouterTable(CreerObjet<TXiStatutEssai>());
        XiStatut->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(XiStatut).get());
        Defauts = std::make_unique<TDefautsEssai>(XiStatut);
        TTablesRessource tables;
        tables.Configuration = &Configuration;
        tables.StatutProfesseur = &StatutProfesseur;
        tables.Notation = &Notation;
        tables.Temps = &Temps;
        tables.XiCivilite = XiCivilite;
        tables.XiCopieUtilisateur = XiCopieUtilisateur;
        tables.XiLieu = XiLieu;
        tables.XiPays = XiPays;
        tables.XiProvince = XiProvince;
        tables.XiSite = XiSite;
        tables.XiStatutProfesseur = XiStatut;
        tables.Defauts = Defauts.get();
        tables.ComptesAnciens = &Comptes;
        XiRessource = AjouterTable(CreerObjet<TXiRessource>(tables));
    }
};

class TNetBaseRessources : public TNetBase {
    ZV_CLASSE(TNetBaseRessources, TNetBase)
public:
    explicit TNetBaseRessources(TBaseXiRessources* ABaseXi)
        : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get(), 0) {}

    void DeclarerNetDonnees() override {
        TNetBase::DeclarerNetDonnees();
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetCivilite(), &DeclarationNetPays(), &DeclarationNetProvince(), &DeclarationNetLieu(),
              &DeclarationNetSite(), &DeclarationNetTrajetSite()})
            InstancierNetXiZV(this, *declaration);
        InstancierNetRessource(this);
        InstancierNetLibellesRessources(this);
    }
    TypeVersion GetVersionApplication() override { return TypeVersion::Create({13, 0, 0, 0}); }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }
};

// A new base of the program's version, in a temporary folder.
struct TBaseRessourcesEssai {
    TBaseRessourcesEssai() {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiRessources>(0);
        FBase = std::make_unique<TNetBaseRessources>(FBaseXi.get());
        FBase->InitialiserBaseVide();
    }
    ~TBaseRessourcesEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseRessources& Base() const { return *FBase; }
    TBaseXiRessources& Xi() const { return *FBaseXi; }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiRessources> FBaseXi;
    std::unique_ptr<TNetBaseRessources> FBase;
};

} // namespace zv::test
