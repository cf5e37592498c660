#include "model/courses/netmodelescours.h"

#include "foundation/text/format.h"
#include "model/courses/cours.h"
#include "model/families/familles.h"
#include "model/resources/sites.h"
#include "model/subjects/matieres.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"

#include <algorithm>

namespace zv {

namespace netmodelescours {

TXiClientServeur_* TableAdministre(const TNetXi& ATable, TypeGenreAdministre AGenre) {
    TBaseXi* baseXi = ATable.BaseXi();
    if (!baseXi)
        return nullptr;
    switch (AGenre) {
    case TypeGenreAdministre::Grp: return baseXi->GetTableFromType(&TXiCopieGroupeUtilisateur::Classe());
    case TypeGenreAdministre::User: return baseXi->GetTableFromType(&TXiCopieUtilisateur::Classe());
    default: return nullptr;
    }
}

bool GenreAdministreValide(TypeGenreAdministre AGenre) {
    return AGenre == TypeGenreAdministre::Grp || AGenre == TypeGenreAdministre::User;
}

QString TexteHorsBornes(TypeGenreAdministre AGenre) {
    return Format(QStringLiteral("Valeur hors bornes TypeGenreAdministre (%d)"), {int32_t(AGenre)});
}

std::vector<int32_t> TableauDe(const std::vector<int32_t>& ATableau) { return ATableau; }

std::vector<int32_t> TableauDe(const TypeNetEnsembleInteger& AEnsemble) {
    const size_t nombre = std::min<size_t>(size_t(std::max(AEnsemble.FCount, 0)), AEnsemble.FItems.size());
    std::vector<int32_t> tableau(AEnsemble.FItems.begin(), AEnsemble.FItems.begin() + std::ptrdiff_t(nombre));
    std::sort(tableau.begin(), tableau.end());
    return tableau;
}

} // namespace netmodelescours

TypeAdministre LireAdministre(const TNetXi& ATable, const TypeNetAdministre& AAdministre, Ref<IErreur>& AErreur) {
    TypeAdministre administre;
    administre.Genre = AAdministre.Genre;
    if (!netmodelescours::GenreAdministreValide(AAdministre.Genre)) {
        ATable.AjouterErreurDeserialisation(AErreur, netmodelescours::TexteHorsBornes(AAdministre.Genre));
        return administre;
    }
    if (TXiClientServeur_* table = netmodelescours::TableAdministre(ATable, AAdministre.Genre))
        administre.NumeroAdministre = AAdministre.IdentAdministre ? table->NumeroDepuisIdent(AAdministre.IdentAdministre) : 0;
    return administre;
}

TypeNetAdministre EcrireAdministre(const TNetXi& ATable, const TypeAdministre& AAdministre, Ref<IErreur>& AErreur) {
    TypeNetAdministre administre;
    administre.Genre = AAdministre.Genre;
    if (!netmodelescours::GenreAdministreValide(AAdministre.Genre)) {
        ATable.AjouterErreurSerialisation(AErreur, netmodelescours::TexteHorsBornes(AAdministre.Genre));
        return administre;
    }
    TXiClientServeur_* table = netmodelescours::TableAdministre(ATable, AAdministre.Genre);
    administre.IdentAdministre = table ? table->IdentDepuisNumero(AAdministre.NumeroAdministre) : 0;
    if (administre.IdentAdministre == 0)
        ATable.AjouterErreurSerialisation(AErreur, QStringLiteral("Numero d'administré invalide !"));
    return administre;
}

// ---- Protections

void TNetProtectionCours::NetVersArticle(const TypeNetProtectionCours& AArticleNet, TypeProtectionCours& AArticle,
                                         bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiProtectionCours*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroCours = IdentVersNumero(xi->XiCours(), AArticleNet.IdentCours, true, xi, AErreur);
    AArticle.Administre = LireAdministre(*this, AArticleNet.NetAdministre, AErreur);
}

void TNetProtectionCours::ArticleVersNet(const TypeProtectionCours& AArticle, TypeNetProtectionCours& AArticleNet,
                                         uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiProtectionCours*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentCours = NumeroVersIdent(xi->XiCours(), AArticle.NumeroCours, true, xi, AErreur);
    AArticleNet.NetAdministre = EcrireAdministre(*this, AArticle.Administre, AErreur);
}

void TNetProtectionModeleCours::NetVersArticle(const TypeNetProtectionModeleCours& AArticleNet,
                                               TypeProtectionModeleCours& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiProtectionModeleCours*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroModeleCours = IdentVersNumero(xi->XiModeleCours(), AArticleNet.IdentModeleCours, true, xi, AErreur);
    AArticle.Administre = LireAdministre(*this, AArticleNet.NetAdministre, AErreur);
}

void TNetProtectionModeleCours::ArticleVersNet(const TypeProtectionModeleCours& AArticle,
                                               TypeNetProtectionModeleCours& AArticleNet, uint32_t,
                                               Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiProtectionModeleCours*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentModeleCours = NumeroVersIdent(xi->XiModeleCours(), AArticle.NumeroModeleCours, true, xi, AErreur);
    AArticleNet.NetAdministre = EcrireAdministre(*this, AArticle.Administre, AErreur);
}

void TNetProtectionRessource::NetVersArticle(const TypeNetProtectionRessource& AArticleNet,
                                             TypeProtectionRessource& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiProtectionRessource*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.GenreRessource = AArticleNet.GenreRessource;
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.Administre = LireAdministre(*this, AArticleNet.NetAdministre, AErreur);
}

void TNetProtectionRessource::ArticleVersNet(const TypeProtectionRessource& AArticle,
                                             TypeNetProtectionRessource& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiProtectionRessource*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.GenreRessource = AArticle.GenreRessource;
    AArticleNet.IdentRessource = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.NetAdministre = EcrireAdministre(*this, AArticle.Administre, AErreur);
}

// ---- Course models

template <class TNet>
void TNetModeleCours_Base<TNet>::NetVersArticle(const TNet& AArticleNet, TypeModeleCours& AArticle, bool,
                                                Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiModeleCours*>(this->Table());
    const TTablesModeleCours& tables = xi->Tables();
    const auto lire = [&](TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire) {
        return ATable ? IdentVersNumero(ATable, AIdent, AObligatoire, xi, AErreur) : 0;
    };
    AArticle = TypeModeleCours();
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
    AArticle.ProprietaireModele = lire(tables.XiCopieUtilisateur, AArticleNet.IdentProprietaireModele, false);
    AArticle.CoursMobile = AArticleNet.CoursMobile;
    AArticle.Fractionnement = AArticleNet.Fractionnement;
    if constexpr (requires { AArticleNet.Duree; })
        AArticle.Duree = AArticleNet.Duree;
    else
        AArticle.Duree = xi->DureeParDefaut();
    AArticle.NumeroTypologie = lire(tables.XiTypologieCours, AArticleNet.IdentTypologie, true);
    if constexpr (requires { AArticleNet.IdentPonderation; }) {
        AArticle.NumeroPonderationAvantApport = lire(tables.XiPonderation, AArticleNet.IdentPonderation, true);
        AArticle.NumeroPonderationApresApport = AArticle.NumeroPonderationAvantApport;
    } else {
        AArticle.NumeroPonderationAvantApport = lire(tables.XiPonderation, AArticleNet.IdentPonderationAvantApport, true);
        AArticle.NumeroPonderationApresApport = lire(tables.XiPonderation, AArticleNet.IdentPonderationApresApport, true);
    }
    AArticle.NumeroSite = lire(tables.XiSite, AArticleNet.IdentSite, false);
    AArticle.Effectif = AArticleNet.Effectif;
    AArticle.Memo = AArticleNet.Memo;
    AArticle.ProtectionCours = AArticleNet.ProtectionCours;
    AArticle.AccesLimiteUtilProfil = AArticleNet.AccesLimiteUtilProfil;
    // Files before 11 knew neither the pauses, the presence nor the export.
    if constexpr (requires { AArticleNet.IndispoParDefaut.FCount; } || !requires { AArticleNet.RespectDesPauses; }) {
        AArticle.RespectDesPauses = false;
        AArticle.PresenceObligatoire = false;
        AArticle.StatutExportationTirosco = TypeStatusExportationTirosco::STQ_ExporterNotation;
    } else {
        AArticle.RespectDesPauses = AArticleNet.RespectDesPauses;
        AArticle.PresenceObligatoire = AArticleNet.PresenceObligatoire;
        AArticle.StatutExportationTirosco = AArticleNet.StatutExportationTirosco;
    }
    if constexpr (requires { AArticleNet.IndispoParDefaut; }) {
        AArticle.IndispoParDefaut = netmodelescours::TableauDe(AArticleNet.IndispoParDefaut);
        AArticle.VoeuParDefaut = netmodelescours::TableauDe(AArticleNet.VoeuParDefaut);
    }
}

template <class TNet>
void TNetModeleCours_Base<TNet>::ArticleVersNet(const TypeModeleCours& AArticle, TNet& AArticleNet, uint32_t,
                                                Ref<IErreur>& AErreur) {
    if constexpr (requires { AArticleNet.Duree; }) {
        auto* xi = static_cast<TXiModeleCours*>(this->Table());
        const TTablesModeleCours& tables = xi->Tables();
        const auto ecrire = [&](TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire) {
            return ATable ? NumeroVersIdent(ATable, ANumero, AObligatoire, xi, AErreur) : 0;
        };
        AArticleNet.Ident = AArticle.Ident;
        AArticleNet.Nom = AArticle.Nom;
        AArticleNet.IdentProprietaireModele = ecrire(tables.XiCopieUtilisateur, AArticle.ProprietaireModele, false);
        AArticleNet.CoursMobile = AArticle.CoursMobile;
        AArticleNet.Fractionnement = AArticle.Fractionnement;
        AArticleNet.Duree = AArticle.Duree;
        AArticleNet.IdentTypologie = ecrire(tables.XiTypologieCours, AArticle.NumeroTypologie, true);
        AArticleNet.IdentPonderationAvantApport = ecrire(tables.XiPonderation, AArticle.NumeroPonderationAvantApport, true);
        AArticleNet.IdentPonderationApresApport = ecrire(tables.XiPonderation, AArticle.NumeroPonderationApresApport, true);
        AArticleNet.IdentSite = ecrire(tables.XiSite, AArticle.NumeroSite, false);
        AArticleNet.Effectif = AArticle.Effectif;
        AArticleNet.Memo = AArticle.Memo;
        AArticleNet.ProtectionCours = AArticle.ProtectionCours;
        AArticleNet.AccesLimiteUtilProfil = AArticle.AccesLimiteUtilProfil;
        AArticleNet.RespectDesPauses = AArticle.RespectDesPauses;
        AArticleNet.PresenceObligatoire = AArticle.PresenceObligatoire;
        AArticleNet.StatutExportationTirosco = AArticle.StatutExportationTirosco;
        AArticleNet.IndispoParDefaut = AArticle.IndispoParDefaut;
        AArticleNet.VoeuParDefaut = AArticle.VoeuParDefaut;
    } else {
        RefuserEcritureDispositionAncienne();
    }
}

template class TNetModeleCours_Base<TypeNetModeleCours>;
template class TNetModeleCours_Base<TypeNetModeleCoursAvant12_0_0>;
template class TNetModeleCours_Base<TypeNetModeleCoursAvant11_0_0>;
template class TNetModeleCours_Base<TypeNetModeleCoursAvant10_0_0>;

void TNetRelationModeleCoursFamille::NetVersArticle(const TypeNetRelationModeleCoursFamille& AArticleNet,
                                                    TypeRelationModeleCoursFamille& AArticle, bool,
                                                    Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationModeleCoursFamille*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroModeleCours = IdentVersNumero(xi->XiModeleCours(), AArticleNet.IdentModeleCours, true, xi, AErreur);
    AArticle.NumeroSousFamille = IdentVersNumero(xi->XiSousFamille(), AArticleNet.IdentSousFamille, true, xi, AErreur);
}

void TNetRelationModeleCoursFamille::ArticleVersNet(const TypeRelationModeleCoursFamille& AArticle,
                                                    TypeNetRelationModeleCoursFamille& AArticleNet, uint32_t,
                                                    Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationModeleCoursFamille*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentModeleCours = NumeroVersIdent(xi->XiModeleCours(), AArticle.NumeroModeleCours, true, xi, AErreur);
    AArticleNet.IdentSousFamille = NumeroVersIdent(xi->XiSousFamille(), AArticle.NumeroSousFamille, true, xi, AErreur);
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetProtectionCours() {
    static const TDeclarationNetXi declaration{&TXiProtectionCours::Classe(), QStringLiteral("PROTECTIONCOURS"), {},
                                               FabriqueNetXi<TNetProtectionCours>, {}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetProtectionModeleCours() {
    static const TDeclarationNetXi declaration{&TXiProtectionModeleCours::Classe(),
                                               QStringLiteral("PROTECTIONMODELECOURS"), {},
                                               FabriqueNetXi<TNetProtectionModeleCours>, {}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetProtectionRessource() {
    static const TDeclarationNetXi declaration{&TXiProtectionRessource::Classe(),
                                               QStringLiteral("PROTECTIONRESSOURCE"), {},
                                               FabriqueNetXi<TNetProtectionRessource>, {}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetModeleCours() {
    static const TDeclarationNetXi declaration{&TXiModeleCours::Classe(),
                                               QStringLiteral("MODELECOURS"),
                                               {8, 0, 5, 0},
                                               FabriqueNetXi<TNetModeleCours>,
                                               {{{10, 0, 0}, FabriqueNetXi<TNetModeleCoursAvant10_0_0>},
                                                {{11, 0, 0}, FabriqueNetXi<TNetModeleCoursAvant11_0_0>},
                                                {{12, 0, 0}, FabriqueNetXi<TNetModeleCoursAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationModeleCoursFamille() {
    static const TDeclarationNetXi declaration{&TXiRelationModeleCoursFamille::Classe(),
                                               QStringLiteral("RELATIONMODELECOURSFAMILLE"),
                                               {8, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationModeleCoursFamille>,
                                               {}};
    return declaration;
}

} // namespace zv
