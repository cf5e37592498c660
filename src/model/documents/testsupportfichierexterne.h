#pragma once
// Test helper (header only; tests include it, the program never): a database holding the
// external-file table, the stored base that keeps it in "<folder>/base.zvn", and the external-file
// service on the base's proxies.

#include "foundation/serialisation/flux.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexternenet.h"
#include "model/documents/fichierexterneservice.h"
#include "model/initialisation.h"
#include "records/database/basexi.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netbase.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace zv::test {

class TBaseXiFichiers : public TBaseXi {
    ZV_CLASSE(TBaseXiFichiers, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiFichierExterne* XiFichierExterne = nullptr;

protected:
    void DeclarerTables() override { XiFichierExterne = AjouterTable(CreerObjet<TXiFichierExterne>()); }
};

class TNetBaseFichiers : public TNetBase {
    ZV_CLASSE(TNetBaseFichiers, TNetBase)
public:
    explicit TNetBaseFichiers(TBaseXiFichiers* ABaseXi, uint32_t AEtats = 0)
        : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get(), AEtats) {}

    void DeclarerNetDonnees() override {
        TNetBase::DeclarerNetDonnees();
        InstancierNetXiZV(this, DeclarationNetFichierExterne());
    }
    TypeVersion GetVersionApplication() override { return FVersion; }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }

    TypeVersion FVersion = TypeVersion::Create({13, 0, 0, 0});
};

// A base in a temporary folder (or in ADossier, to read another base's file), with the service.
struct TBaseFichiersEssai {
    explicit TBaseFichiersEssai(const QString& ADossier = {}, const TypeVersion& AVersion = TypeVersion::Create({13, 0, 0, 0}))
        : FChemin(ADossier.isEmpty() ? FDossier.path() : ADossier) {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiFichiers>(0);
        FBaseXi->SetProxies(&FProxies);
        FBase = std::make_unique<TNetBaseFichiers>(FBaseXi.get());
        FBase->FVersion = AVersion;
        FBase->InitialiserBaseVide();
        FBase->SetNomFichier(NomBase(), true);
        Xi().DefinirCheminBase(NomBase());
        RecenserServiceFichierExterne(&FProxies, &Xi(), FBase.get(), FBaseXi.get());
        FService = FProxies.GetService<IServiceFichierExterne>();
    }
    ~TBaseFichiersEssai() {
        FService = nullptr;
        FProxies.Vider();
        FBase.reset();
        FBaseXi.reset();
    }
    TXiFichierExterne& Xi() const { return *FBaseXi->XiFichierExterne; }
    IServiceFichierExterne& Service() const { return *FService; }
    QString NomBase() const { return FChemin + QStringLiteral("/base.zvn"); }
    // The folder of a kind.
    QString Dossier(uint32_t AGenre) const { return Xi().RepertoireDuGenre(AGenre); }

    uint32_t Creer(const QString& ARelatif, const QByteArray& AContenu,
                   uint32_t AGenre = genres_fichier_externe::DocJoint) {
        TMemoryStream flux(AContenu);
        uint32_t numero = 0;
        FService->CreerFichier(ARelatif, AGenre, &flux, numero);
        return numero;
    }
    void Modifier(uint32_t ANumero, const QByteArray& AContenu) {
        TMemoryStream flux(AContenu);
        FService->ModifierFichier(ANumero, &flux, false);
    }
    QByteArray Contenu(uint32_t ANumero) const {
        QFile fichier(Xi().CheminCompletDeFichier(ANumero, true));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
    }

    QTemporaryDir FDossier;
    QString FChemin;
    TListeProxiesServicesInvocables FProxies;
    std::unique_ptr<TBaseXiFichiers> FBaseXi;
    std::unique_ptr<TNetBaseFichiers> FBase;
    Ref<IServiceFichierExterne> FService;
};

} // namespace zv::test
