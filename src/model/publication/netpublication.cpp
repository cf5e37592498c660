#include "model/publication/netpublication.h"

#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametrestemps.h"
#include "model/references/etablissements.h"
#include "records/database/basexi.h"
#include "storage/basefile/netbase.h"
#include "stored/tables/colonnessql.h"

namespace zv {

QString ConvertirHorairesPublication(const QString& AValeur, int32_t APlacesParJourAConvertir,
                                     int32_t APlacesParHeureAConvertir, int32_t APlacesParHeure) {
    TypeEnsembleCardinal anciennes;
    THttpChaine::StringToEnsembleCardinal(AValeur, anciennes);
    if (APlacesParJourAConvertir <= 0 || APlacesParHeureAConvertir <= 0)
        return AValeur;
    TypeEnsembleCardinal nouvelles;
    for (const uint32_t place : anciennes.Items())
        nouvelles.Add(uint32_t(int64_t(APlacesParHeure) * (place % uint32_t(APlacesParJourAConvertir)) /
                               APlacesParHeureAConvertir));
    return THttpChaine::EnsembleCardinalToString(nouvelles);
}

void TNetPublicationSurInternet::NetVersArticle(const TypeNetPublicationSurInternet& AArticleNet,
                                                TypePublicationSurInternet& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.IdentPere = AArticleNet.IdentPere;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.TypeVariable = TypeHttpVariable(uint8_t(AArticleNet.TypeVariable & 0xFF));
    AArticle.Indice = AArticleNet.Indice;
    AArticle.Valeur = AArticleNet.Valeur;
    AArticle.ValeurParDefaut = AArticleNet.ValeurParDefaut;
    AArticle.Publie = AArticleNet.Publie;
    AArticle.Modifie = AArticleNet.Modifie;
    const auto* conversion = BaseXi() ? BaseXi()->GetObjet<TGestionConversionGrilleHoraire>() : nullptr;
    if (!conversion || !FTemps ||
        (AArticle.Nom != QLatin1String("HorairesGrille") && AArticle.Nom != QLatin1String("HorairesPlanning")))
        return;
    AArticle.Valeur = ConvertirHorairesPublication(AArticle.Valeur, conversion->PlacesParJourAConvertir(),
                                                   conversion->PlacesParHeureAConvertir(), FTemps->PlacesParHeure());
}

void TNetPublicationSurInternet::ArticleVersNet(const TypePublicationSurInternet& AArticle,
                                                TypeNetPublicationSurInternet& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentPere = AArticle.IdentPere;
    AArticleNet.Nom = AArticle.Nom;
    AArticleNet.TypeVariable = uint32_t(AArticle.TypeVariable);
    AArticleNet.Indice = AArticle.Indice;
    AArticleNet.Valeur = AArticle.Valeur;
    AArticleNet.ValeurParDefaut = AArticle.ValeurParDefaut;
    AArticleNet.Publie = AArticle.Publie;
    AArticleNet.Modifie = AArticle.Modifie;
}

bool TNetPublicationSurInternet::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_PUBLICATIONSURINTERNET");
    AjouterIdent(AStructure);
    auto* pere = AjouterColonne<TStructureChampReference>(AStructure, "IDENTPERE", false);
    auto* nom = AjouterChaine(AStructure, "NOM", 255, true);
    auto* indice = AjouterColonne<TStructureChampCardinal>(AStructure, "INDICE", true);
    AjouterChaine(AStructure, "VALEUR", 255);
    AjouterChaine(AStructure, "VALEURPARDEFAUT", 255);
    AjouterChaine(AStructure, "TYPEVARIABLE", 50);
    AjouterColonne<TStructureChampBoolean>(AStructure, "PUBLIE", false);
    AjouterColonne<TStructureChampBoolean>(AStructure, "MODIFIE", false);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_PUBLICATIONSURINTERNET"), {nom, pere, indice}, true});
    return true;
}

void TNetPublicationSurInternet::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& p = *static_cast<const TypeNetPublicationSurInternet*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", p.Ident);
    colonnessql::Remplir(AChamps, "IDENTPERE", p.IdentPere);
    colonnessql::Remplir(AChamps, "NOM", p.Nom);
    colonnessql::Remplir(AChamps, "INDICE", p.Indice);
    colonnessql::Remplir(AChamps, "VALEUR", p.Valeur);
    colonnessql::Remplir(AChamps, "VALEURPARDEFAUT", p.ValeurParDefaut);
    QString type;
    if (p.TypeVariable <= uint32_t(TypeHttpVariable::TypeHttpEnsembleNombre))
        NomTypeHttpVariable(TypeHttpVariable(p.TypeVariable), type);
    colonnessql::Remplir(AChamps, "TYPEVARIABLE", type);
    colonnessql::Remplir(AChamps, "PUBLIE", p.Publie);
    colonnessql::Remplir(AChamps, "MODIFIE", p.Modifie);
}

// ---- The default tree

TGestionnaireArticlesInitiauxPublicationSurInternet::TGestionnaireArticlesInitiauxPublicationSurInternet(
    TXiPublicationSurInternet* AXi, const TypeVersion& AVersion, const TSourcesPublication& ASources)
    : FXi(AXi), FVersion(AVersion), FSources(ASources) {}

uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::Assurer(uint32_t AIdentPere, const QString& ANom,
                                                                      uint32_t AIndice, const QString& AValeur,
                                                                      TypeHttpVariable AType, bool APublie) {
    const uint32_t numero = FXi->NumeroDeNoeud(AIdentPere, ANom, AIndice);
    if (const TypePublicationSurInternet* noeud = FXi->ArticleDeNumero(numero, cAbsentNil)) {
        const uint32_t ident = noeud->Ident;
        if (noeud->TypeVariable != AType)
            return ident;
        FAssures.insert(numero);
        if (noeud->Modifie)
            return ident;
        // A node that already holds its defaults is left alone.
        if (noeud->Publie != APublie)
            FService->ModifierPublie(numero, APublie, false);
        if (FXi->ArticleExistant(numero).Valeur != AValeur)
            FService->ModifierValeur(numero, AValeur, false);
        return ident;
    }
    try {
        uint32_t cree = 0;
        FService->Creer(AIdentPere, ANom, AIndice, AValeur, AType, cree, APublie, false);
        FAssures.insert(cree);
        return FXi->IdentDepuisNumero(cree);
    } catch (const Exception&) {
        return 0;
    }
}

QString TGestionnaireArticlesInitiauxPublicationSurInternet::ValeurDeBase(TypeValeurDeBase AValeur) const {
    const auto ensemble = [](const TIntegerDynArray& AValeurs) {
        TypeEnsembleCardinal e;
        for (const int32_t v : AValeurs)
            if (v >= 0)
                e.Add(uint32_t(v));
        return THttpChaine::EnsembleCardinalToString(e);
    };
    const TParametresLibelleHeure* heures = FSources.LibellesHeure;
    const TParametresLibelleSequence* sequences = FSources.LibellesSequence;
    switch (AValeur) {
    case TypeValeurDeBase::NomEtablissement: {
        const TXiEtablissement* etablissements = FSources.XiEtablissement;
        const TypeEtablissement* principal =
            etablissements ? etablissements->ArticleDeNumero(etablissements->NumeroEtablissementPrincipal(), cAbsentNil)
                           : nullptr;
        return principal ? principal->Nom : TXiEtablissement::NomParDefaut();
    }
    case TypeValeurDeBase::HorairesGrille:
        return ensemble(heures ? heures->PlacesVisibles(vlEcranQrx) : TIntegerDynArray());
    case TypeValeurDeBase::HorairesPlanning:
        return ensemble(heures ? heures->PlacesVisibles(vlEcranPlanning) : TIntegerDynArray());
    case TypeValeurDeBase::SequencesGrille:
        return ensemble(sequences ? sequences->HeuresVisibles(vlEcranQrx) : TIntegerDynArray());
    case TypeValeurDeBase::SequencesPlanning:
        return ensemble(sequences ? sequences->HeuresVisibles(vlEcranPlanning) : TIntegerDynArray());
    case TypeValeurDeBase::Aucune:
        break;
    }
    return {};
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::CreerArticlesObligatoires(bool ALectureSeule) {
    if (ALectureSeule)
        return;
    FService = CreerServicePublicationSurInternet(FXi);
    FAssures.clear();
    QList<uint32_t> peres;
    for (const TypeNoeudParDefaut& noeud : ArbrePublicationParDefaut()) {
        const uint32_t pere = noeud.Profondeur == 0 ? 0 : peres.value(noeud.Profondeur - 1);
        const QString valeur =
            noeud.ValeurDeBase == TypeValeurDeBase::Aucune ? noeud.Valeur : ValeurDeBase(noeud.ValeurDeBase);
        const uint32_t ident = Assurer(pere, noeud.Nom, noeud.Indice, valeur, noeud.Type, noeud.Publie);
        if (noeud.Type == TypeHttpVariable::TypeHttpCategorie) {
            peres.resize(noeud.Profondeur + 1);
            peres[noeud.Profondeur] = ident;
        }
    }
    if (FVersion < TypeVersion::Create({10, 0, 0}))
        ConvertirAffichagesAnciens();
    SupprimerHorsArbre();
    FService = nullptr;
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::ConvertirAffichagesAnciens() {
    const QString ressource = QStringLiteral("Ressource");
    const QString affichage = QStringLiteral("Affichage");
    const QString genre = QStringLiteral("Genre");
    const QString parametre = QStringLiteral("ParametreAffichage");
    // The category's Ident when it was ensured; 0 otherwise.
    const auto categorieAssuree = [this](uint32_t APere, const QString& ANom, uint32_t AIndice) -> uint32_t {
        const uint32_t numero = FXi->NumeroDeNoeud(APere, ANom, AIndice);
        const TypePublicationSurInternet* noeud = FXi->ArticleDeNumero(numero, cAbsentNil);
        return noeud && EstAssure(numero) && noeud->TypeVariable == TypeHttpVariable::TypeHttpCategorie ? noeud->Ident
                                                                                                        : 0;
    };
    for (const uint32_t k : {0u, 1u, 2u, 3u, 7u}) {
        const uint32_t identRessource = FXi->IdentDeCategorie(0, ressource, k);
        if (identRessource == 0)
            continue;
        for (const uint32_t j : {0u, 2u, 3u}) {
            const uint32_t identAffichage = categorieAssuree(identRessource, affichage, j);
            if (identAffichage == 0)
                continue;
            for (uint32_t g = 0; g <= 20; ++g) {
                const uint32_t identGenre = categorieAssuree(identAffichage, genre, g);
                if (identGenre == 0)
                    continue;
                const TypePublicationSurInternet* mode = FXi->ArticleDeNumero(
                    FXi->NumeroDeNoeud(identGenre, QStringLiteral("ModeAffichage"), 0), cAbsentNil);
                if (!mode || !mode->Modifie || !EstAssure(FXi->NumeroDeNoeud(identGenre, parametre, 0)))
                    continue;
                TypeEnsembleHttp bits;
                if (mode->TypeVariable == TypeHttpVariable::TypeHttpEnsemble)
                    THttpChaine::StringToTypeEnsemble(mode->Valeur, bits);
                TypeEnsembleCardinal valeurs;
                if (bits.Contient(0))
                    valeurs.Add(2);
                if (bits.Contient(1))
                    valeurs.Add(4);
                if (bits.Contient(2))
                    valeurs.Add(3);
                Assurer(identGenre, parametre, 0, THttpChaine::EnsembleCardinalToString(valeurs),
                        TypeHttpVariable::TypeHttpEnsembleCardinal, true);
            }
        }
    }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::SupprimerHorsArbre() {
    TCardinalDynArray numeros;
    FXi->ListeNumeros(numeros);
    QList<uint32_t> restants;
    for (const uint32_t numero : numeros)
        if (!EstAssure(numero))
            restants.append(numero);
    bool supprime = true;
    while (supprime && !restants.isEmpty()) {
        supprime = false;
        QList<uint32_t> suivants;
        for (const uint32_t numero : restants) {
            if (FXi->EstReference(numero)) {
                suivants.append(numero);
                continue;
            }
            try {
                FService->Supprimer(numero);
            } catch (const Exception&) {
            }
            if (FXi->ArticleDeNumero(numero, cAbsentNil))
                suivants.append(numero);
            else
                supprime = true;
        }
        restants = std::move(suivants);
    }
}

namespace netpublication {

const TDeclarationNetXi& Declaration() {
    static const TDeclarationNetXi declaration{&TXiPublicationSurInternet::Classe(),
                                               QStringLiteral("PUBLICATIONSURINTERNET"), {},
                                               FabriqueNetXi<TNetPublicationSurInternet>};
    return declaration;
}

} // namespace netpublication

const TDeclarationNetXi& DeclarationNetPublicationSurInternet() {
    return netpublication::Declaration();
}

TNetXi* InstancierNetPublicationSurInternet(TNetBase* ABase, const TSourcesPublication& ASources) {
    TNetXi* netXi = InstancierNetXiZV(ABase, DeclarationNetPublicationSurInternet());
    TBaseXi* baseXi = BaseXiDe(ABase);
    auto* xi = static_cast<TXiPublicationSurInternet*>(baseXi->GetTableFromType(&TXiPublicationSurInternet::Classe()));
    if (netXi)
        static_cast<TNetPublicationSurInternet*>(netXi)->SetTemps(ASources.Temps);
    if (xi) {
        const Ref<IGestionnaireArticlesInitiaux> gestionnaire =
            Creer<TGestionnaireArticlesInitiauxPublicationSurInternet>(xi, ABase->VersionFichier(), ASources);
        baseXi->DeclarerGestionnaireArticlesInitiaux(&TXiPublicationSurInternet::Classe(), gestionnaire.get());
    }
    return netXi;
}

} // namespace zv
