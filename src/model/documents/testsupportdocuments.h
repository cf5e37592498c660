#pragma once
// Test helper (header only; tests include it, the program never): a database of the document
// tables, with a stand-in for the external-file table, and the stored base that keeps them in a
// file at a chosen program version.

#include "model/documents/entetes.h"
#include "model/documents/formatsimpression.h"
#include "model/documents/importations.h"
#include "model/documents/maquettes.h"
#include "model/documents/modificationstraduction.h"
#include "model/documents/netdocuments.h"
#include "model/documents/netentetes.h"
#include "model/documents/netmaquettes.h"
#include "model/initialisation.h"
#include "model/users/baseutilisateurs.h"
#include "records/database/basexi.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netbase.h"
#include "storage/sql/structuretable.h"

#include <QtCore/QTemporaryDir>

namespace zv::test {

// Stands for the external-file table: the document tables only refer to its records.
struct TypeFichierEssai {
    uint32_t Ident = 0;
    QString CheminRelatif;
};
ZV_ARTICLE(TypeFichierEssai, ZV_CHAMP(Ident), ZV_CHAMP(CheminRelatif))

class TXiFichierEssai : public TXiClientServeur<TypeFichierEssai> {
    ZV_CLASSE(TXiFichierEssai, TXiClientServeur<TypeFichierEssai>)
};

class TNetFichierEssai : public TNetXiZVType<TypeFichierEssai, TypeFichierEssai> {
    ZV_CLASSE(TNetFichierEssai, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) override {
        AStructure.FNomTable = QStringLiteral("ZVN_FICHIEREXTERNE");
        auto* ident = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("IDENT")));
        ident->FNullInterdit = true;
        AStructure.SetContraintePK({QStringLiteral("PK_ZVN_FICHIEREXTERNE"), {ident}});
        return true;
    }
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override {
        AChamps.GetItem(QStringLiteral("IDENT"))->SetValeur(static_cast<const TypeFichierEssai*>(AArticleNet)->Ident);
    }

protected:
    void NetVersArticle(const TypeFichierEssai& N, TypeFichierEssai& A, bool, Ref<IErreur>&) override { A = N; }
    void ArticleVersNet(const TypeFichierEssai& A, TypeFichierEssai& N, uint32_t, Ref<IErreur>&) override { N = A; }
};

inline const TDeclarationNetXi& DeclarationNetFichierEssai() {
    static const TDeclarationNetXi declaration{&TXiFichierEssai::Classe(), QStringLiteral("FICHIEREXTERNE"),
                                               {7, 0, 0, 0}, FabriqueNetXi<TNetFichierEssai>};
    return declaration;
}

class TBaseXiDocuments : public TBaseXi {
    ZV_CLASSE(TBaseXiDocuments, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    TXiEntete* XiEntete = nullptr;
    TXiFichierEssai* XiFichiers = nullptr;
    TXiFormatImpression* XiFormatImpression = nullptr;
    TXiQuillor* XiQuillor = nullptr;
    TXiModificationTraduction* XiModificationTraduction = nullptr;
    TXiRapportDImport* XiRapportDImport = nullptr;
    TXiSignature* XiSignature = nullptr;
    TXiMaquetteBulletin* XiMaquetteBulletin = nullptr;
    TXiMaquetteReleve* XiMaquetteReleve = nullptr;
    TXiSourceImportAuto* XiSourceImportAuto = nullptr;

protected:
    void DeclarerTables() override {
        XiEntete = AjouterTable(CreerObjet<TXiEntete>());
        XiFichiers = AjouterTable(CreerObjet<TXiFichierEssai>());
        XiFormatImpression = AjouterTable(CreerObjet<TXiFormatImpression>(XiFichiers));
        XiQuillor = AjouterTable(CreerObjet<TXiQuillor>());
        XiModificationTraduction = AjouterTable(CreerObjet<TXiModificationTraduction>());
        XiRapportDImport = AjouterTable(CreerObjet<TXiRapportDImport>(XiFichiers));
        XiSignature = AjouterTable(CreerObjet<TXiSignature>());
        XiMaquetteBulletin = AjouterTable(CreerObjet<TXiMaquetteBulletin>(XiEntete, XiSignature));
        XiMaquetteReleve = AjouterTable(CreerObjet<TXiMaquetteReleve>(XiEntete, XiSignature));
        XiSourceImportAuto = AjouterTable(CreerObjet<TXiSourceImportAuto>());
    }
};

class TNetBaseDocuments : public TNetBase {
    ZV_CLASSE(TNetBaseDocuments, TNetBase)
public:
    TNetBaseDocuments(TBaseXiDocuments* ABaseXi, const TypeVersion& AVersionApplication)
        : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get(), 0), FVersionApplication(AVersionApplication) {}

    // In the order the base registers them.
    void DeclarerNetDonnees() override {
        TNetBase::DeclarerNetDonnees();
        InstancierNetEntete(this);
        InstancierNetXiZV(this, DeclarationNetFichierEssai());
        InstancierNetXiZV(this, DeclarationNetFormatImpression());
        InstancierNetXiZV(this, DeclarationNetQuillor());
        InstancierNetXiZV(this, DeclarationNetModificationTraduction());
        InstancierNetImportations(this);
        InstancierNetXiZV(this, DeclarationNetMaquetteBulletin());
        InstancierNetXiZV(this, DeclarationNetMaquetteReleve());
    }
    TypeVersion GetVersionApplication() override { return FVersionApplication; }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }

private:
    TypeVersion FVersionApplication;
};

// A new base of the given program version (one later than every layout by default).
struct TBaseDocumentsEssai {
    explicit TBaseDocumentsEssai(std::vector<uint8_t> AVersion = {13, 0, 0, 0}) {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiDocuments>(0);
        FBase = std::make_unique<TNetBaseDocuments>(FBaseXi.get(), TypeVersion::Create(std::move(AVersion)));
        FBase->InitialiserBaseVide();
    }
    ~TBaseDocumentsEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseDocuments& Base() const { return *FBase; }
    TBaseXiDocuments& Xi() const { return *FBaseXi; }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiDocuments> FBaseXi;
    std::unique_ptr<TNetBaseDocuments> FBase;
};

} // namespace zv::test
