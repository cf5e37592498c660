#pragma once
// Test helper (header only; tests and benchmarks include it, the program never): a database of
// the grading tables with the resources, the subjects and a small student table, and the stored
// base that keeps them in a file.

#include "model/grading/nethistoriquenotation.h"
#include "model/grading/netdevoirs.h"
#include "model/grading/tablesnotation.h"
#include "model/initialisation.h"
#include "model/parameters/parametresbase.h"
#include "model/resources/netressources.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netbase.h"

#include <QtCore/QTemporaryDir>

namespace zv::test {

struct TypeEleveEssai {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeEleveEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

class TXiEleveEssai : public TXiClientServeur<TypeEleveEssai> {
    ZV_CLASSE(TXiEleveEssai, TXiClientServeur<TypeEleveEssai>)
};

// The students and subjects are kept by their identifier and name only.
struct TypeNetNomEssai {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeNetNomEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

class TNetEleveEssai : public TNetXiZVType<TypeEleveEssai, TypeNetNomEssai> {
    ZV_CLASSE(TNetEleveEssai, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetNomEssai& AArticleNet, TypeEleveEssai& AArticle, bool, Ref<IErreur>&) override {
        AArticle.Ident = AArticleNet.Ident;
        AArticle.Nom = AArticleNet.Nom;
    }
    void ArticleVersNet(const TypeEleveEssai& AArticle, TypeNetNomEssai& AArticleNet, uint32_t, Ref<IErreur>&) override {
        AArticleNet.Ident = AArticle.Ident;
        AArticleNet.Nom = AArticle.Nom;
    }
};

class TNetMatiereEssai : public TNetXiZVType<TypeMatiere, TypeNetNomEssai> {
    ZV_CLASSE(TNetMatiereEssai, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetNomEssai& AArticleNet, TypeMatiere& AArticle, bool, Ref<IErreur>&) override {
        AArticle.Ident = AArticleNet.Ident;
        AArticle.Libelle = AArticleNet.Nom;
    }
    void ArticleVersNet(const TypeMatiere& AArticle, TypeNetNomEssai& AArticleNet, uint32_t, Ref<IErreur>&) override {
        AArticleNet.Ident = AArticle.Ident;
        AArticleNet.Nom = AArticle.Libelle;
    }
};

class TBaseXiNotation : public TBaseXi {
    ZV_CLASSE(TBaseXiNotation, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    TParametresNotation Notation;
    TXiRessource* XiRessource = nullptr;
    TXiMatiere* XiMatiere = nullptr;
    TXiEleveEssai* XiEleve = nullptr;
    std::unique_ptr<TRessourcesNotation> Ressources;
    std::unique_ptr<TMatieresNotation> Matieres;

    TXiCalendrierNotation* XiCalendrierNotation = nullptr;
    TXiPeriodeNotation* XiPeriodeNotation = nullptr;
    TXiGenreNotation* XiGenreNotation = nullptr;
    TXiDecision* XiDecision = nullptr;
    TXiServiceNotation* XiServiceNotation = nullptr;
    TXiDevoir* XiDevoir = nullptr;
    TXiNoteDEleve* XiNoteDEleve = nullptr;
    TXiRelationPeriodeNotationServiceNotation* XiRelationPeriodeNotationServiceNotation = nullptr;
    TXiAppreciation* XiAppreciation = nullptr;
    TXiRelationEleveServiceNotation* XiRelationEleveServiceNotation = nullptr;
    TXiRelationServiceNotationGenreNotation* XiRelationServiceNotationGenreNotation = nullptr;
    TXiRelationServicesNotation* XiRelationServicesNotation = nullptr;
    TXiModuleNotation* XiModuleNotation = nullptr;
    TXiRelationDevoirRessourcePeriodeNotation* XiRelationDevoirRessourcePeriodeNotation = nullptr;
    TXiRelationEleveRessourcePeriodeNotation* XiRelationEleveRessourcePeriodeNotation = nullptr;
    TXiRelationPeriodeNotationModuleNotation* XiRelationPeriodeNotationModuleNotation = nullptr;
    TXiRelationRessourcePeriodeNotation* XiRelationRessourcePeriodeNotation = nullptr;
    TXiRelationRessourceServiceNotation* XiRelationRessourceServiceNotation = nullptr;
    TXiRelationServiceNotationModuleNotation* XiRelationServiceNotationModuleNotation = nullptr;

    TXiCalendrierNotationHistorique* XiCalendrierNotationHistorique = nullptr;
    TXiEleveHistorique* XiEleveHistorique = nullptr;
    TXiRessourceHistorique* XiRessourceHistorique = nullptr;
    TXiServiceNotationHistorique* XiServiceNotationHistorique = nullptr;
    TXiPeriodeNotationHistorique* XiPeriodeNotationHistorique = nullptr;
    TXiModuleNotationHistorique* XiModuleNotationHistorique = nullptr;
    TXiRelationHistoriqueRessourceEleve* XiRelationHistoriqueRessourceEleve = nullptr;
    TXiMoyenneHistorique* XiMoyenneHistorique = nullptr;
    TXiRelationHistoriquePeriodeNotationModuleNotation* XiRelationHistoriquePeriodeNotationModuleNotation = nullptr;
    TXiRelationHistoriquePeriodeNotationServiceNotation* XiRelationHistoriquePeriodeNotationServiceNotation = nullptr;
    TXiRelationHistoriqueRessourcePeriodeNotation* XiRelationHistoriqueRessourcePeriodeNotation = nullptr;
    TXiRelationHistoriqueServiceNotationModuleNotation* XiRelationHistoriqueServiceNotationModuleNotation = nullptr;

protected:
    void DeclarerTables() override {
        Notation.InitialiserNouvelleBase();
        XiCalendrierNotation = AjouterTable(CreerObjet<TXiCalendrierNotation>(nullptr));
        XiCalendrierNotationHistorique = AjouterTable(CreerObjet<TXiCalendrierNotationHistorique>());
        XiDecision = AjouterTable(CreerObjet<TXiDecision>());
        XiGenreNotation = AjouterTable(CreerObjet<TXiGenreNotation>());
        XiMatiere = AjouterTable(CreerObjet<TXiMatiere>(nullptr));
        Matieres = std::make_unique<TMatieresNotation>(XiMatiere);
        XiEleve = AjouterTable(CreerObjet<TXiEleveEssai>());
        XiEleveHistorique = AjouterTable(CreerObjet<TXiEleveHistorique>());
        TTablesRessource tables;
        tables.Notation = &Notation;
        XiRessource = AjouterTable(CreerObjet<TXiRessource>(tables));
        Ressources = std::make_unique<TRessourcesNotation>(XiRessource);
        XiRessourceHistorique = AjouterTable(CreerObjet<TXiRessourceHistorique>());
        XiPeriodeNotation = AjouterTable(CreerObjet<TXiPeriodeNotation>(XiCalendrierNotation, nullptr));
        XiPeriodeNotationHistorique =
            AjouterTable(CreerObjet<TXiPeriodeNotationHistorique>(XiCalendrierNotationHistorique));
        XiServiceNotation = AjouterTable(CreerObjet<TXiServiceNotation>(&Notation, Matieres.get()));
        XiServiceNotationHistorique = AjouterTable(CreerObjet<TXiServiceNotationHistorique>());
        XiDevoir = AjouterTable(CreerObjet<TXiDevoir>(XiGenreNotation, XiServiceNotation));
        XiNoteDEleve = AjouterTable(CreerObjet<TXiNoteDEleve>(XiDevoir, XiEleve));
        XiRelationPeriodeNotationServiceNotation = AjouterTable(CreerObjet<TXiRelationPeriodeNotationServiceNotation>(
            XiCalendrierNotation, XiServiceNotation, XiPeriodeNotation));
        XiAppreciation = AjouterTable(CreerObjet<TXiAppreciation>(XiEleve, XiRelationPeriodeNotationServiceNotation));
        XiRelationEleveServiceNotation = AjouterTable(
            CreerObjet<TXiRelationEleveServiceNotation>(XiEleve, XiRelationPeriodeNotationServiceNotation));
        XiRelationServiceNotationGenreNotation =
            AjouterTable(CreerObjet<TXiRelationServiceNotationGenreNotation>(XiGenreNotation, XiServiceNotation));
        XiRelationServicesNotation = AjouterTable(CreerObjet<TXiRelationServicesNotation>(XiServiceNotation));
        XiModuleNotation = AjouterTable(CreerObjet<TXiModuleNotation>(&Notation, Ressources.get()));
        XiModuleNotationHistorique = AjouterTable(
            CreerObjet<TXiModuleNotationHistorique>());
        XiRelationDevoirRessourcePeriodeNotation = AjouterTable(CreerObjet<TXiRelationDevoirRessourcePeriodeNotation>(
            XiCalendrierNotation, Ressources.get(), XiPeriodeNotation, XiDevoir));
        XiRelationEleveRessourcePeriodeNotation = AjouterTable(CreerObjet<TXiRelationEleveRessourcePeriodeNotation>(
            XiDecision, Ressources.get(), XiPeriodeNotation, XiEleve));
        XiRelationPeriodeNotationModuleNotation = AjouterTable(CreerObjet<TXiRelationPeriodeNotationModuleNotation>(
            XiCalendrierNotation, XiPeriodeNotation, XiModuleNotation));
        XiRelationRessourcePeriodeNotation = AjouterTable(CreerObjet<TXiRelationRessourcePeriodeNotation>(
            XiCalendrierNotation, Ressources.get(), XiPeriodeNotation));
        XiRelationRessourceServiceNotation =
            AjouterTable(CreerObjet<TXiRelationRessourceServiceNotation>(Ressources.get(), XiServiceNotation));
        XiRelationServiceNotationModuleNotation =
            AjouterTable(CreerObjet<TXiRelationServiceNotationModuleNotation>(XiModuleNotation, XiServiceNotation));
        XiRelationHistoriqueRessourceEleve = AjouterTable(CreerObjet<TXiRelationHistoriqueRessourceEleve>());
        XiMoyenneHistorique = AjouterTable(CreerObjet<TXiMoyenneHistorique>(
            XiPeriodeNotationHistorique, XiRelationHistoriqueRessourceEleve, XiServiceNotationHistorique));
        XiRelationHistoriquePeriodeNotationModuleNotation =
            AjouterTable(CreerObjet<TXiRelationHistoriquePeriodeNotationModuleNotation>(
                XiCalendrierNotationHistorique, XiModuleNotationHistorique, XiPeriodeNotationHistorique));
        XiRelationHistoriquePeriodeNotationServiceNotation =
            AjouterTable(CreerObjet<TXiRelationHistoriquePeriodeNotationServiceNotation>(
                XiCalendrierNotationHistorique, XiPeriodeNotationHistorique, XiServiceNotationHistorique));
        XiRelationHistoriqueRessourcePeriodeNotation =
            AjouterTable(CreerObjet<TXiRelationHistoriqueRessourcePeriodeNotation>(
                XiCalendrierNotationHistorique, XiPeriodeNotationHistorique, Ressources.get(), XiRessourceHistorique));
        XiRelationHistoriqueServiceNotationModuleNotation =
            AjouterTable(CreerObjet<TXiRelationHistoriqueServiceNotationModuleNotation>(XiModuleNotationHistorique,
                                                                                        XiServiceNotationHistorique));
    }
    void DeclarerGenres() override {
        AssocGenres()->Ajouter(TypeGenreTableHistorique::TH_Eleve, XiEleve);
        AssocGenres()->Ajouter(TypeGenreTableHistorique::TH_EleveHistorique, XiEleveHistorique);
        AssocGenres()->Ajouter(TypeGenreTableHistorique::TH_Promo, XiRessource);
        AssocGenres()->Ajouter(TypeGenreTableHistorique::TH_PromoHistorique, XiRessourceHistorique);
    }
};

class TNetBaseNotation : public TNetBase {
    ZV_CLASSE(TNetBaseNotation, TNetBase)
public:
    explicit TNetBaseNotation(TBaseXiNotation* ABaseXi)
        : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get(), 0), FXi(ABaseXi) {}

    void DeclarerNetDonnees() override {
        TNetBase::DeclarerNetDonnees();
        static const TDeclarationNetXi eleves{&TXiEleveEssai::Classe(), QStringLiteral("ELEVEESSAI"), {},
                                              FabriqueNetXi<TNetEleveEssai>};
        static const TDeclarationNetXi matieres{&TXiMatiere::Classe(), QStringLiteral("MATIEREESSAI"), {},
                                                FabriqueNetXi<TNetMatiereEssai>};
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetCalendrierNotation(), &DeclarationNetCalendrierNotationHistorique(),
              &DeclarationNetDecision(), &DeclarationNetGenreNotation(), &matieres, &eleves, &DeclarationNetRessource()})
            InstancierNetXiZV(this, *declaration);
        // The history students and resources are not stored here.
        for (TXiClientServeur_* table : {static_cast<TXiClientServeur_*>(FXi->XiEleveHistorique),
                                         static_cast<TXiClientServeur_*>(FXi->XiRessourceHistorique),
                                         static_cast<TXiClientServeur_*>(FXi->XiRelationHistoriqueRessourceEleve)})
            table->SetPersistance(::zv::Creer<TPersistanceBidonPourIdentsAuto>(table).get());
        InstancierNetPeriodeNotation(this);
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetPeriodeNotationHistorique(), &DeclarationNetServiceNotation(),
              &DeclarationNetServiceNotationHistorique()})
            InstancierNetXiZV(this, *declaration);
        InstancierNetDevoir(this);
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetNoteDEleve(), &DeclarationNetRelationPeriodeNotationServiceNotation(),
              &DeclarationNetAppreciation(), &DeclarationNetRelationEleveServiceNotation()})
            InstancierNetXiZV(this, *declaration);
        InstancierNetRelationServiceNotationGenreNotation(this);
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetRelationServicesNotation(), &DeclarationNetModuleNotation(),
              &DeclarationNetModuleNotationHistorique(), &DeclarationNetRelationDevoirRessourcePeriodeNotation(),
              &DeclarationNetRelationEleveRessourcePeriodeNotation(),
              &DeclarationNetRelationPeriodeNotationModuleNotation(), &DeclarationNetRelationRessourcePeriodeNotation(),
              &DeclarationNetRelationRessourceServiceNotation(), &DeclarationNetRelationServiceNotationModuleNotation(),
              &DeclarationNetMoyenneHistorique(), &DeclarationNetRelationHistoriquePeriodeNotationModuleNotation(),
              &DeclarationNetRelationHistoriquePeriodeNotationServiceNotation(),
              &DeclarationNetRelationHistoriqueRessourcePeriodeNotation(),
              &DeclarationNetRelationHistoriqueServiceNotationModuleNotation()})
            InstancierNetXiZV(this, *declaration);
    }
    TypeVersion GetVersionApplication() override { return TypeVersion::Create({13, 0, 0, 0}); }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }

private:
    TBaseXiNotation* FXi;
};

// A new base of the program's version, in a temporary folder.
struct TBaseNotationEssai {
    TBaseNotationEssai() {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiNotation>(0);
        FBase = std::make_unique<TNetBaseNotation>(FBaseXi.get());
        FBase->InitialiserBaseVide();
    }
    ~TBaseNotationEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseNotation& Base() const { return *FBase; }
    TBaseXiNotation& Xi() const { return *FBaseXi; }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiNotation> FBaseXi;
    std::unique_ptr<TNetBaseNotation> FBase;
};

} // namespace zv::test
