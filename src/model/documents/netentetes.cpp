#include "model/documents/netentetes.h"

#include "model/documents/logobitmap.h"
#include "model/documents/interfacesentetes.h"
#include "model/documents/sqldocuments.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/basefile/netbase.h"
#include "storage/units/convertisseurs.h"

namespace zv {

namespace netentetes {

template <class TSource, class TDestination>
void CopierChamps(const TSource& S, TDestination& D) {
    D.OrigineCreation = S.OrigineCreation;
    D.Libelle = S.Libelle;
    D.AfficherLeLogo = S.AfficherLeLogo;
    D.TailleR = S.TailleR;
    D.TailleB = S.TailleB;
    D.AfficherLeTexte = S.AfficherLeTexte;
    D.Proportions = S.Proportions;
    D.AffichageADroite = S.AffichageADroite;
    D.AffichageCadre = S.AffichageCadre;
    D.Texte = S.Texte;
    D.AutorisationTexte = S.AutorisationTexte;
    D.Police = S.Police;
    D.Height = S.Height;
    D.Style = S.Style;
    D.Couleur = S.Couleur;
    D.AlignementTexte = S.AlignementTexte;
    D.Logo = S.Logo;
}

} // namespace netentetes

void CopierEntete(const TypeNetEnteteCP& ASource, TypeEnteteCP& ADestination) {
    netentetes::CopierChamps(ASource, ADestination);
}

void CopierEntete(const TypeEnteteCP& ASource, TypeNetEnteteCP& ADestination) {
    netentetes::CopierChamps(ASource, ADestination);
}

void TNetEntete::NetVersArticle(const TypeNetEnteteCP& AArticleNet, TypeEnteteCP& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    CopierEntete(AArticleNet, AArticle);
}

void TNetEntete::ArticleVersNet(const TypeEnteteCP& AArticle, TypeNetEnteteCP& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    CopierEntete(AArticle, AArticleNet);
}

bool TNetEntete::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace sqldocuments;
    AStructure.FNomTable = QStringLiteral("ZVN_ENTETE");
    AjouterIdent(AStructure);
    sqldocuments::Colonne<TStructureChampInteger>(AStructure, QStringLiteral("ORIGINECREATION"));
    AjouterChaine(AStructure, "LIBELLE", 255);
    sqldocuments::Colonne<TStructureChampBoolean>(AStructure, QStringLiteral("AFFICHERLELOGO"));
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("TAILLER"));
    sqldocuments::Colonne<TStructureChampCardinal>(AStructure, QStringLiteral("TAILLEB"));
    sqldocuments::Colonne<TStructureChampBoolean>(AStructure, QStringLiteral("AFFICHERLETEXTE"));
    sqldocuments::Colonne<TStructureChampBoolean>(AStructure, QStringLiteral("PROPORTIONS"));
    sqldocuments::Colonne<TStructureChampBoolean>(AStructure, QStringLiteral("AFFICHAGEADROITE"));
    sqldocuments::Colonne<TStructureChampBoolean>(AStructure, QStringLiteral("AFFICHAGECADRE"));
    for (int n = 1; n <= 5; ++n) {
        sqldocuments::Colonne<TStructureChampChaine>(AStructure, QStringLiteral("TEXTE_%1").arg(n), 255);
        sqldocuments::Colonne<TStructureChampBoolean>(AStructure, QStringLiteral("AUTORISETEXTE_%1").arg(n));
        if (n == 1)
            sqldocuments::Colonne<TStructureChampChaine>(AStructure, QStringLiteral("POLICE_%1").arg(n), 255);
        sqldocuments::Colonne<TStructureChampInteger>(AStructure, QStringLiteral("HEIGHT_%1").arg(n));
        sqldocuments::Colonne<TStructureChampInteger>(AStructure, QStringLiteral("STYLE_%1").arg(n));
        sqldocuments::Colonne<TStructureChampCouleur>(AStructure, QStringLiteral("COULEUR_%1").arg(n));
    }
    sqldocuments::Colonne<TStructureChampInteger>(AStructure, QStringLiteral("ALIGNEMENTTEXTE"));
    return true;
}

void TNetEntete::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using sqldocuments::Remplir;
    const auto& e = *static_cast<const TypeNetEnteteCP*>(AArticleNet);
    Remplir(AChamps, "IDENT", e.Ident);
    Remplir(AChamps, "ORIGINECREATION", int32_t(e.OrigineCreation));
    Remplir(AChamps, "LIBELLE", e.Libelle);
    Remplir(AChamps, "AFFICHERLELOGO", e.AfficherLeLogo);
    Remplir(AChamps, "TAILLER", e.TailleR);
    Remplir(AChamps, "TAILLEB", e.TailleB);
    Remplir(AChamps, "AFFICHERLETEXTE", e.AfficherLeTexte);
    Remplir(AChamps, "PROPORTIONS", e.Proportions);
    Remplir(AChamps, "AFFICHAGEADROITE", e.AffichageADroite);
    Remplir(AChamps, "AFFICHAGECADRE", e.AffichageCadre);
    for (int n = 1; n <= 5; ++n) {
        const size_t i = size_t(n - 1);
        Remplir(AChamps, QStringLiteral("TEXTE_%1").arg(n), e.Texte[i]);
        Remplir(AChamps, QStringLiteral("AUTORISETEXTE_%1").arg(n), e.AutorisationTexte[i]);
        if (n == 1)
            Remplir(AChamps, QStringLiteral("POLICE_%1").arg(n), e.Police[0]);
        Remplir(AChamps, QStringLiteral("HEIGHT_%1").arg(n), int32_t(e.Height[i]));
        Remplir(AChamps, QStringLiteral("STYLE_%1").arg(n), int32_t(e.Style[i]));
        Remplir(AChamps, QStringLiteral("COULEUR_%1").arg(n), e.Couleur[i]);
    }
    Remplir(AChamps, "ALIGNEMENTTEXTE", int32_t(e.AlignementTexte));
}

namespace netentetes {

class TGestionnaireArticlesInitiauxEntete : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxEntete, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TGestionnaireArticlesInitiauxEntete(TXiEntete* AXi, TBaseXi* ABaseXi) : FXi(AXi), FBaseXi(ABaseXi) {}
    void CreerArticlesObligatoires(bool ALectureSeule) override {
        uint32_t numero = FXi->ChercherEntetePrincipal();
        if (numero == 0 && !ALectureSeule) {
            try {
                TypeEnteteCP entete;
                FXi->InitialiserArticle(entete);
                entete.OrigineCreation = TypeOrigineCreationEntete::OCE_Pre_Principal;
                entete.Libelle = TXiEntete::LibellePrincipal();
                numero = CreerEnteteSurModele(FXi, FBaseXi, entete);
            } catch (const Exception&) {
                // Reading goes on without a principal letterhead.
                numero = 0;
            }
        }
        FXi->SetNumeroEntetePrincipal(numero);
    }

private:
    TXiEntete* FXi;
    TBaseXi* FBaseXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireEntete(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxEntete>(
        static_cast<TXiEntete*>(ABaseXi->GetTableFromType(&TXiEntete::Classe())), ABaseXi);
}

class TConvertisseurEnteteAvant11 : public TImplemente<TObjetInterfacable, IConvertisseurPostLecture> {
    ZV_CLASSE(TConvertisseurEnteteAvant11, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TConvertisseurEnteteAvant11(TXiEntete* AXi, TBaseXi* ABaseXi) : TImplemente(true), FXi(AXi), FBaseXi(ABaseXi) {}

    Ref<IErreur> ExecuterPostLecture() override {
        TCardinalDynArray numeros;
        FXi->ListeNumeros(numeros);
        for (uint32_t numero : numeros) {
            const TypeEnteteCP* lue = FXi->ArticleDeNumero(numero, cAbsentNil);
            if (!lue || lue->Logo.empty())
                continue;
            TypeEnteteCP entete = *lue;
            if (!BitmapVersJpeg(lue->Logo, entete.Logo))
                continue;
            try {
                ModifierEnteteSurModele(FXi, FBaseXi, numero, entete);
            } catch (const Exception&) {
            }
        }
        return nullptr;
    }

private:
    TXiEntete* FXi;
    TBaseXi* FBaseXi;
};

} // namespace netentetes

const TDeclarationNetXi& DeclarationNetEntete() {
    static const TDeclarationNetXi declaration{&TXiEntete::Classe(), QStringLiteral("ENTETE"), {10, 0, 0, 0},
                                               FabriqueNetXi<TNetEntete>, {}, netentetes::CreerGestionnaireEntete};
    return declaration;
}

Ref<IConvertisseurPostLecture> CreerConvertisseurEnteteAvant11(TXiEntete* AXi, TBaseXi* ABaseXi) {
    return Creer<netentetes::TConvertisseurEnteteAvant11>(AXi, ABaseXi);
}

TNetXi* InstancierNetEntete(TNetBase* ABase) {
    TNetXi* table = InstancierNetXiZV(ABase, DeclarationNetEntete());
    TDictionnaireConvertisseurs* convertisseurs = ABase->Convertisseurs();
    if (convertisseurs && TypeVersion::Create(ABase->VersionFichier(), 3) < TypeVersion::Create({11, 0, 0})) {
        TBaseXi* baseXi = BaseXiDe(ABase);
        auto* xi = static_cast<TXiEntete*>(baseXi->GetTableFromType(&TXiEntete::Classe()));
        const Ref<IConvertisseurPostLecture> convertisseur = CreerConvertisseurEnteteAvant11(xi, baseXi);
        convertisseurs->AjouterConvertisseur(QStringLiteral("ConversionEnteteAvant11_0_0"), convertisseur.get());
    }
    return table;
}

} // namespace zv
