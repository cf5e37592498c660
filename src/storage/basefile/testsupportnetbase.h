#pragma once
// Test helper (header only; tests include it, the program never): a small in-memory database of
// two entity tables and the stored base that keeps it in a file.

#include "foundation/domains/domaine.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "records/database/basexi.h"
#include "records/database/xiclientserveur.h"
#include "storage/basefile/commandes.h"
#include "storage/basefile/fichiernetbase.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netbase.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/initialisation.h"
#include "storage/units/netxi.h"

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>

#include <initializer_list>

namespace zv::test {

// The version the program reports when no application information is registered, for the lifetime
// of the object; the former one back after.
class TVersionProgrammeEssai {
public:
    explicit TVersionProgrammeEssai(const TypeVersion& AVersion) : FAvant(TNetBase::VersionApplicationParDefaut()) {
        TNetBase::VersionApplicationParDefaut() = AVersion;
    }
    ~TVersionProgrammeEssai() { TNetBase::VersionApplicationParDefaut() = FAvant; }
    TVersionProgrammeEssai(const TVersionProgrammeEssai&) = delete;
    TVersionProgrammeEssai& operator=(const TVersionProgrammeEssai&) = delete;

private:
    TypeVersion FAvant;
};

struct TypeSalleNet {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeSalleNet, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeCoursNet {
    uint32_t Ident = 0;
    QString Nom;
    TypeDomaine Domaine;
    int32_t Duree = 0;
    bool Actif = false;
};
ZV_ARTICLE(TypeCoursNet, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Domaine), ZV_CHAMP(Duree), ZV_CHAMP(Actif))

class TXiSallesNet : public TXiClientServeur<TypeSalleNet> {
    ZV_CLASSE(TXiSallesNet, TXiClientServeur<TypeSalleNet>)
};

class TXiCoursNet : public TXiClientServeur<TypeCoursNet> {
    ZV_CLASSE(TXiCoursNet, TXiClientServeur<TypeCoursNet>)
};

class TBaseXiNet : public TBaseXi {
    ZV_CLASSE(TBaseXiNet, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiSallesNet* FSalles = nullptr;
    TXiCoursNet* FCours = nullptr;

protected:
    void DeclarerTables() override {
        FSalles = static_cast<TXiSallesNet*>(AjouterTable(CreerObjet<TXiSallesNet>()));
        FCours = static_cast<TXiCoursNet*>(AjouterTable(CreerObjet<TXiCoursNet>()));
    }
};

// The unit "PARAMBASE": no payload; keeps the "MP" commands it replays. Every write of the unit,
// in any base, reports ErreurEcriture when it is not empty, as a row that could not be converted
// does.
class TNetDonneeParametresEssai : public TCustomNetDonnee {
    ZV_CLASSE(TNetDonneeParametresEssai, TCustomNetDonnee)
public:
    explicit TNetDonneeParametresEssai(TNetBase* ABase) : TCustomNetDonnee(ABase, QStringLiteral("PARAMBASE")) {}
    static QString& ErreurEcriture() {
        static QString erreur;
        return erreur;
    }
    void LireEntete(TBinaryFormatter&, Ref<IErreur>&) override {}
    void LireDonnees(TBinaryFormatter&, Ref<IErreur>&) override {}
    void EcrireEntete(TBinaryFormatter&, Ref<IErreur>&) override {}
    void EcrireDonnees(TBinaryFormatter&, Ref<IErreur>& AErreur) override {
        if (!ErreurEcriture().isEmpty())
            AjouterErreurMessage(ErreurEcriture(), AErreur, QStringLiteral("PARAMBASE"));
    }
    void AppliquerCommande(TCommandeModification& ACommande, Ref<IErreur>&) override {
        if (auto* mp = dynamic_cast<TCommandeModificationParametreBase*>(&ACommande))
            FBlocsRejoues.append(mp->NomBloc());
    }
    QStringList FBlocsRejoues;
};

// "PARAMBASE", "SALLES", "COURS", "NOTIFICATIONS", in this order; files of any version up to the
// program's are accepted.
class TNetBaseEssai : public TNetBase {
    ZV_CLASSE(TNetBaseEssai, TNetBase)
public:
    explicit TNetBaseEssai(TBaseXiNet* ABaseXi, uint32_t AEtats = 0)
        : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get(), AEtats) {}

    // The name the rooms are stored under.
    static QString& NomSalles() {
        static QString nom = QStringLiteral("SALLES");
        return nom;
    }

    void DeclarerNetDonnees() override {
        FParametres = static_cast<TNetDonneeParametresEssai*>(
            EnregistrerNetDonnee(std::make_unique<TNetDonneeParametresEssai>(this)));
        FSalles = InstancierNetXi<TypeSalleNet>(&TXiSallesNet::Classe(), {1, 0, 0}, NomSalles());
        FCours = InstancierNetXi<TypeCoursNet>(&TXiCoursNet::Classe(), {1, 0, 0}, QStringLiteral("COURS"));
        FNotifications = static_cast<TNetDonneeNotification*>(
            EnregistrerNetDonnee(std::make_unique<TNetDonneeNotification>(this)));
    }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }

    std::unique_ptr<TNetBase> CreerClone() override {
        return std::make_unique<TNetBaseEssai>(static_cast<TBaseXiNet*>(BaseXi()), Etats() | 1u << etats_net_base::SansPersonnalisation);
    }

    TNetDonneeParametresEssai* FParametres = nullptr;
    TNetXi* FSalles = nullptr;
    TNetXi* FCours = nullptr;
    TNetDonneeNotification* FNotifications = nullptr;
};

// A database and its stored base, of the program's version, in a temporary folder.
struct TBaseNetEssai {
    explicit TBaseNetEssai(uint32_t AEtats = 0) {
        InitialiserStockage();
        FBaseXi = CreerBaseXi<TBaseXiNet>(0);
        FBase = std::make_unique<TNetBaseEssai>(FBaseXi.get(), AEtats);
        FBase->InitialiserBaseVide();
    }
    ~TBaseNetEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseEssai& Base() const { return *FBase; }
    TBaseXiNet& Xi() const { return *FBaseXi; }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiNet> FBaseXi;
    std::unique_ptr<TNetBaseEssai> FBase;
};

} // namespace zv::test
