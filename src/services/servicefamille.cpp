#include "services/servicefamille.h"

#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/servicesmodelecours.h"
#include "model/families/familles.h"
#include "model/families/servicessousfamille.h"
#include "model/grading/calendriersnotation.h"
#include "model/users/copiesutilisateurs.h"
#include "proxies/proxyserviceinvocable.h"
#include "queries/courses/derniereoperationcours.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/journaloperationcours.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"

namespace zv {

namespace servicefamille {

using GF = TypeGenreFamilles;

TCardinalDynArray TableauFamilles(std::span<const uint32_t> ANumeros) { return TCardinalDynArray(ANumeros.begin(), ANumeros.end()); }

template <class TResultatRefus>
[[noreturn]] void RefuserFamille() {
    Creer<TResultatRefus>(true)->CreerException()->Raise();
    throw Exception(QString()); // never reached: Raise throws
}

// Grading periods and grading calendars come and go together.
void Appairer(TypeGenresFamilles& AGenres, bool AAjout) {
    const bool l_un = AGenres.Contient(GF::GF_PeriodesNotation) || AGenres.Contient(GF::GF_CalendriersNotation);
    if (AAjout && l_un) {
        AGenres.Inclure(GF::GF_PeriodesNotation);
        AGenres.Inclure(GF::GF_CalendriersNotation);
    }
}

Ref<INotifieurDebutFinOperationCours> OperationFamille(TBaseXiZV* ABase) {
    const TypeModifiant modifiant = ABase->XiCopieUtilisateur ? ABase->XiCopieUtilisateur->ModifiantCourant() : TypeModifiant();
    return TOperationUtilisateur::SetOperation(TypeOperationUtilisateur::TO_CoursFamille, ABase, modifiant);
}

} // namespace servicefamille

uint32_t TServiceFamille::AjouterRelation(uint32_t AElement, TypeGenreFamilles AGenre, uint32_t AFamille, uint32_t ASousFamille) {
    TXiRelationFamille& relations = *FBaseXiZV->XiRelationFamille;
    TypeRelationFamille relation;
    relations.InitialiserArticle(relation);
    relation.NumeroElement = AElement;
    relation.GenreFamille = AGenre;
    relation.NumeroFamille = AFamille;
    relation.NumeroSousFamille = ASousFamille;
    const uint32_t numero = relations.AjouterArticle(&relation);
    if (AGenre == servicefamille::GF::GF_Cours)
        JournaliserOperationCours(FBaseXiZV, TypeOperationUtilisateur::TO_CoursFamille, true, AElement);
    return numero;
}

void TServiceFamille::Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumeroCree) {
    TXiFamille& familles = *FBaseXiZV->XiFamille;
    TypeFamille famille;
    familles.InitialiserArticle(famille);
    famille.Genres = AGenres;
    servicefamille::Appairer(famille.Genres, true);
    famille.Nom = ANom;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(familles);
    ANumeroCree = familles.AjouterArticle(&famille);
    transaction->Valider();
}

void TServiceFamille::AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                                 uint32_t ANumeroArticle, uint32_t& ANumeroCree) {
    using GF = servicefamille::GF;
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<INotifieurDebutFinOperationCours> operation = servicefamille::OperationFamille(&b);
    const TypeSousFamille sousFamille = b.XiSousFamille->ArticleExistant(ANumeroSousFamille);
    const TypeFamille& famille = b.XiFamille->ArticleExistant(sousFamille.NumeroFamille);
    if (!famille.Genres.Contient(AGenreFamille))
        servicefamille::RefuserFamille<TResultatBaseContexteIncorrect>();
    if (AGenreFamille == GF::GF_Cours) {
        if (const TypeCours* cours = b.XiCours->Donnees(ANumeroArticle); cours && cours->ParenteCours == TypeParenteCours::CoursPere)
            servicefamille::RefuserFamille<TResultatBaseModificationElementImpossible>();
    } else if (AGenreFamille == GF::GF_PeriodesNotation) {
        if (const TypePeriodeNotation* periode = b.XiPeriodeNotation->Donnees(ANumeroArticle);
            periode && periode->NumeroCalendrierNotation != 0)
            servicefamille::RefuserFamille<TResultatBaseModificationElementImpossible>();
    }
    ANumeroCree = AjouterRelation(ANumeroArticle, AGenreFamille, sousFamille.NumeroFamille, ANumeroSousFamille);
    if (AGenreFamille == GF::GF_CalendriersNotation)
        for (const uint32_t periode : b.XiPeriodeNotation->PeriodesDeCalendrierNotation(ANumeroArticle))
            AjouterRelation(periode, GF::GF_PeriodesNotation, sousFamille.NumeroFamille, ANumeroSousFamille);
}

void TServiceFamille::DetacherDansFamille(uint32_t AFamille, TypeGenreFamilles AGenre, uint32_t AElement,
                                          const QList<uint32_t>& AGardees) {
    TBaseXiZV& b = *FBaseXiZV;
    for (const uint32_t relation : b.XiRelationFamille->RelationsDeElementDansFamille(AFamille, AElement, AGenre)) {
        const uint32_t sousFamille = b.XiRelationFamille->ArticleExistant(relation).NumeroSousFamille;
        if (AGardees.contains(sousFamille))
            continue;
        SupprimerRelationFamille(relation);
        if (AGenre == servicefamille::GF::GF_CalendriersNotation)
            for (const uint32_t periode : b.XiPeriodeNotation->PeriodesDeCalendrierNotation(AElement))
                for (const uint32_t r : b.XiRelationFamille->RelationsDeElementDansFamille(
                         AFamille, periode, servicefamille::GF::GF_PeriodesNotation))
                    if (b.XiRelationFamille->ArticleExistant(r).NumeroSousFamille == sousFamille)
                        SupprimerRelationFamille(r);
    }
}

Ref<IResultat> TServiceFamille::AffecterSousFamillesElements(TypeGenreFamilles AGenreElements, uint32_t ANumeroFamille,
                                                            std::span<const uint32_t> ATableauArticles,
                                                            std::span<const uint32_t> ATableauSousFamillesCocheVerte,
                                                            std::span<const uint32_t> ATableauSousFamillesCocheGrise,
                                                            TypeOptionOperationTableau AOption) {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<INotifieurDebutFinOperationCours> operation = servicefamille::OperationFamille(&b);
    const QList<uint32_t> grises(ATableauSousFamillesCocheGrise.begin(), ATableauSousFamillesCocheGrise.end());
    const TCardinalDynArray familles =
        ANumeroFamille != 0 ? TCardinalDynArray{ANumeroFamille} : b.XiFamille->NumerosParGenre(AGenreElements);
    for (const uint32_t element : ATableauArticles)
        for (const uint32_t famille : familles)
            DetacherDansFamille(famille, AGenreElements, element, grises);
    return ExecuterTableau(servicefamille::TableauFamilles(ATableauSousFamillesCocheVerte), AOption,
                           TypeOperationTableau::Modification, *b.XiSousFamille, [&](uint32_t ASousFamille) {
                               for (const uint32_t element : ATableauArticles) {
                                   uint32_t cree = 0;
                                   AjouterSousFamilleAElement(ASousFamille, AGenreElements, element, cree);
                               }
                           });
}

void TServiceFamille::DupliquerPourLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreFamilles AGenreFamille,
                                                   uint32_t ANumeroNouvelElement) {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<INotifieurDebutFinOperationCours> operation = servicefamille::OperationFamille(&b);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiRelationFamille);
    if (AGenreFamille == servicefamille::GF::GF_Cours)
        if (const TypeCours* cours = b.XiCours->Donnees(ANumeroNouvelElement); cours && cours->ParenteCours == TypeParenteCours::CoursPere)
            servicefamille::RefuserFamille<TResultatBaseModificationElementImpossible>();
    for (const uint32_t relation : b.XiRelationFamille->RelationsDeElementParGenre(ANumeroElementADupliquer, AGenreFamille)) {
        const TypeRelationFamille r = b.XiRelationFamille->ArticleExistant(relation);
        AjouterRelation(ANumeroNouvelElement, AGenreFamille, r.NumeroFamille, r.NumeroSousFamille);
    }
    transaction->Valider();
}

void TServiceFamille::ModifierNom(uint32_t ANumeroFamille, const QString& ANom) {
    VerifierModificationAutorisee(*FBaseXiZV->XiFamille, ANumeroFamille);
    TypeFamille famille = FBaseXiZV->XiFamille->ArticleExistant(ANumeroFamille);
    famille.Nom = ANom;
    FBaseXiZV->XiFamille->ModifierArticle(ANumeroFamille, &famille);
}

void TServiceFamille::ModifierPublication(uint32_t ANumeroFamille, bool AEstPublie) {
    TypeFamille famille = FBaseXiZV->XiFamille->ArticleExistant(ANumeroFamille);
    famille.EstPublie = AEstPublie;
    FBaseXiZV->XiFamille->ModifierArticle(ANumeroFamille, &famille);
}

void TServiceFamille::ModifierProprietaire(uint32_t ANumeroFamille, uint32_t ANumeroProprietaire) {
    TypeFamille famille = FBaseXiZV->XiFamille->ArticleExistant(ANumeroFamille);
    famille.Proprietaire = ANumeroProprietaire;
    FBaseXiZV->XiFamille->ModifierArticle(ANumeroFamille, &famille);
}

Ref<IResultat> TServiceFamille::ModifierProprietaireTableau(std::span<const uint32_t> ATableauFamilles, uint32_t ANumeroProprietaire,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterTableau(servicefamille::TableauFamilles(ATableauFamilles), AOption, TypeOperationTableau::Modification,
                           *FBaseXiZV->XiFamille, [&](uint32_t N) { ModifierProprietaire(N, ANumeroProprietaire); });
}

void TServiceFamille::AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) {
    TypeFamille famille = FBaseXiZV->XiFamille->ArticleExistant(ANumeroFamille);
    famille.Genres.Inclure(AGenre);
    servicefamille::Appairer(famille.Genres, true);
    FBaseXiZV->XiFamille->ModifierArticle(ANumeroFamille, &famille);
}

void TServiceFamille::EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) {
    using GF = servicefamille::GF;
    TypeFamille famille = FBaseXiZV->XiFamille->ArticleExistant(ANumeroFamille);
    famille.Genres.Exclure(AGenre);
    if (AGenre == GF::GF_PeriodesNotation || AGenre == GF::GF_CalendriersNotation) {
        famille.Genres.Exclure(GF::GF_PeriodesNotation);
        famille.Genres.Exclure(GF::GF_CalendriersNotation);
    }
    FBaseXiZV->XiFamille->ModifierArticle(ANumeroFamille, &famille);
}

Ref<IResultat> TServiceFamille::ModifierGenres(uint32_t ANumeroFamille, const TypeGenresFamilles& AGenresAjoutes,
                                              const TypeGenresFamilles& AGenresSoustraits, TypeOptionOperationTableau AOption) {
    using GF = servicefamille::GF;
    TBaseXiZV& b = *FBaseXiZV;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiFamille);
    const TypeGenresFamilles lus = b.XiFamille->ArticleExistant(ANumeroFamille).Genres;
    // One element per kind asked, in the order of the kinds.
    TCardinalDynArray genres;
    for (uint32_t g = 0; g <= uint32_t(GF::GF_Calendriers); ++g)
        if ((AGenresAjoutes.Contient(GF(g)) && !lus.Contient(GF(g))) || (AGenresSoustraits.Contient(GF(g)) && lus.Contient(GF(g))))
            genres.append(g);
    const Ref<IResultat> resultat =
        ExecuterTableau(genres, AOption, TypeOperationTableau::Suppression, *b.XiFamille, [&](uint32_t AGenre) {
            const GF genre = GF(AGenre);
            if (AGenresAjoutes.Contient(genre) && !lus.Contient(genre))
                AjouterGenre(ANumeroFamille, genre);
            if (AGenresSoustraits.Contient(genre) && lus.Contient(genre)) {
                if (genre == GF::GF_Matieres && !b.XiFamille->EstModifiable(ANumeroFamille))
                    servicefamille::RefuserFamille<TResultatBaseModifArticleParDefautFamilles>();
                if (!b.XiRelationFamille->RelationsDeFamilleParGenre(ANumeroFamille, genre).isEmpty())
                    servicefamille::RefuserFamille<TResultatBaseModificationElementImpossible>();
                EnleverGenre(ANumeroFamille, genre);
            }
        });
    if (b.XiFamille->ArticleExistant(ANumeroFamille).Genres.EstVide())
        servicefamille::RefuserFamille<TResultatBaseModificationElementImpossible>();
    transaction->Valider();
    return resultat;
}

Ref<IResultat> TServiceFamille::ModifierGenresTableau(std::span<const uint32_t> ATableauFamilles, const TypeGenresFamilles& AGenresAjoutes,
                                                     const TypeGenresFamilles& AGenresSoustraits, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(servicefamille::TableauFamilles(ATableauFamilles), AOption, TypeOperationTableau::Modification,
                           *FBaseXiZV->XiFamille, [&](uint32_t N) {
                               const Ref<IResultat> r = ModifierGenres(N, AGenresAjoutes, AGenresSoustraits, AOption);
                               if (r && r->EstErreur())
                                   r->CreerException()->Raise();
                           });
}

void TServiceFamille::Supprimer(uint32_t ANumeroFamille) {
    TBaseXiZV& b = *FBaseXiZV;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiFamille);
    VerifierSuppressionAutorisee(*b.XiFamille, ANumeroFamille);
    for (const uint32_t relation : b.XiRelationFamille->RelationsDeFamille(ANumeroFamille))
        SupprimerRelationFamille(relation);
    const TCardinalDynArray sousFamilles = b.XiSousFamille->SousFamillesDeFamille(ANumeroFamille);
    const std::span<const uint32_t> liste(sousFamilles.data(), size_t(sousFamilles.size()));
    if (FListe && FListe->ProxyRecense(IServiceModeleCours::IID))
        FListe->GetService<IServiceModeleCours>()->EnleverRubriques(liste, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    if (FListe && FListe->ProxyRecense(IServiceSousFamille::IID))
        FListe->GetService<IServiceSousFamille>()->SupprimerTableau(liste, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    else
        for (const uint32_t sousFamille : sousFamilles)
            b.XiSousFamille->Supprimer(sousFamille);
    b.XiFamille->Supprimer(ANumeroFamille);
    transaction->Valider();
}

Ref<IResultat> TServiceFamille::SupprimerTableau(std::span<const uint32_t> ATableauFamilles, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(servicefamille::TableauFamilles(ATableauFamilles), AOption, TypeOperationTableau::Suppression,
                           *FBaseXiZV->XiFamille, [&](uint32_t N) { Supprimer(N); });
}

void TServiceFamille::SupprimerRelationFamille(uint32_t ARelation) {
    const Ref<INotifieurDebutFinOperationCours> operation = servicefamille::OperationFamille(FBaseXiZV);
    TXiRelationFamille& relations = *FBaseXiZV->XiRelationFamille;
    const TypeRelationFamille relation = relations.ArticleExistant(ARelation);
    if (relation.GenreFamille == servicefamille::GF::GF_Cours)
        JournaliserOperationCours(FBaseXiZV, TypeOperationUtilisateur::TO_CoursFamille, false, relation.NumeroElement);
    relations.Supprimer(ARelation);
}

Ref<IResultat> TServiceFamille::SupprimerTableauRelationsFamille(std::span<const uint32_t> ATableauRelationsFamilles,
                                                                TypeOptionOperationTableau AOption) {
    return ExecuterTableau(servicefamille::TableauFamilles(ATableauRelationsFamilles), AOption, TypeOperationTableau::Suppression,
                           *FBaseXiZV->XiRelationFamille, [&](uint32_t N) { SupprimerRelationFamille(N); });
}

void TServiceFamille::EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle) {
    TBaseXiZV& b = *FBaseXiZV;
    const TypeSousFamille sousFamille = b.XiSousFamille->ArticleExistant(ANumeroSousFamille);
    if (!b.XiFamille->ArticleExistant(sousFamille.NumeroFamille).Genres.Contient(AGenreFamille))
        servicefamille::RefuserFamille<TResultatBaseContexteIncorrect>();
    const uint32_t relation =
        b.XiRelationFamille->RelationDeElement(ANumeroArticle, sousFamille.NumeroFamille, AGenreFamille, ANumeroSousFamille);
    if (relation == 0)
        throw EExceptionArticleInexistant(b.XiRelationFamille, relation);
    SupprimerRelationFamille(relation);
}

Ref<IResultat> TServiceFamille::EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle,
                                                                  TypeOptionOperationTableau AOption) {
    TBaseXiZV& b = *FBaseXiZV;
    return ExecuterTableau(b.XiFamille->NumerosParGenre(AGenreFamille), AOption, TypeOperationTableau::Suppression,
                           *b.XiRelationFamille, [&](uint32_t AFamille) {
                               if (!b.XiFamille->ArticleExistant(AFamille).Genres.Contient(AGenreFamille))
                                   servicefamille::RefuserFamille<TResultatBaseContexteIncorrect>();
                               DetacherDansFamille(AFamille, AGenreFamille, ANumeroArticle, {});
                           });
}

void TServiceFamille::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceFamille>();
    IInfoServiceInvocable* i = info.get();
    for (int32_t m = 3; m < i->GetNombreMethodes(); ++m) {
        TInfoMethodeServiceInvocable* methode = i->GetInfoMethodeDIndice(m);
        const QString nom = methode->FNom;
        for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
            const QString parametre = methode->GetIEmeInfoParametre(k)->FNom;
            TXiClientServeur_* table = nullptr;
            if (parametre == u"ANumeroFamille" || parametre == u"ATableauFamilles" || (parametre == u"ANumeroCree" && nom == u"Creer"))
                table = b.XiFamille;
            else if (parametre == u"ANumeroSousFamille" || parametre == u"ATableauSousFamillesCocheVerte" ||
                     parametre == u"ATableauSousFamillesCocheGrise")
                table = b.XiSousFamille;
            else if (parametre == u"ATableauRelationsFamilles" || (parametre == u"ANumeroCree" && nom == u"AjouterSousFamilleAElement"))
                table = b.XiRelationFamille;
            else if (parametre == u"ANumeroProprietaire")
                table = b.XiCopieUtilisateur;
            if (table)
                DeclarerParametreNumeroArticle(
                    i, nom, parametre.startsWith(u"ATableau") ? parametre + QStringLiteral(".Elements") : parametre, table);
        }
    }
    RecenserProxyGenerique(i, CTypesDeClientServiceZV);
}

void RecenserServiceFamille(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV) {
    CreerService<TServiceFamille>(AProxies, nullptr, ABaseXiZV);
}

} // namespace zv
