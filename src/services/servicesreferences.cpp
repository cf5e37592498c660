#include "services/servicesreferences.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "model/base/basexizv.h"
#include "model/internships/stages.h"
#include "model/people/eleves.h"
#include "model/people/interfacesresponsables.h"
#include "model/people/responsables.h"
#include "model/people/serviceseleve.h"
#include "model/references/listesreference.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"

namespace zv {

namespace servicesreferences {

TCardinalDynArray TableauReferences(std::span<const uint32_t> ANumeros) { return TCardinalDynArray(ANumeros.begin(), ANumeros.end()); }

[[noreturn]] void RefuserSuppressionReference() {
    Creer<TResultatBaseSuppressionElementImpossible>(true)->CreerException()->Raise();
}

// A record from the table's defaults, changed by AChanger, added; its number.
template <class T, class F>
uint32_t AjouterArticleReference(TXiClientServeur<T>& ATable, F&& AChanger) {
    T article;
    ATable.InitialiserArticle(article);
    AChanger(article);
    return ATable.Ajouter(article);
}

// The record read, changed by AChanger and written back.
template <class T, class F>
void ModifierArticleReference(TXiClientServeur<T>& ATable, uint32_t ANumero, F&& AChanger) {
    T article = ATable.ArticleExistant(ANumero);
    AChanger(article);
    ATable.ModifierArticle(ANumero, article);
}

// Every record number parameter of AInfo's methods named in AParametres bound to ATable.
void DeclarerNumerosReference(IInfoServiceInvocable* AInfo, std::initializer_list<std::pair<const char*, const char*>> AParametres,
                     TXiClientServeur_* ATable) {
    for (const auto& [methode, parametre] : AParametres)
        DeclarerParametreNumeroArticle(AInfo, QString::fromLatin1(methode), QString::fromLatin1(parametre), ATable);
}

} // namespace servicesreferences

using namespace servicesreferences;

// --- insurances

void TServiceAssurance::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAssurance>();
    DeclarerNumerosReference(info.get(),
                    {{"Creer", "ANumeroCree"}, {"ModifierNom", "ANumeroAssurance"}, {"Supprimer", "ANumeroAssurance"},
                     {"SupprimerTableau", "ATableauAssurances"}},
                    FBaseXiZV->XiAssurance);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceAssurance::Creer(const QString& ANom, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    ANumeroCree = AjouterArticleReference(*FBaseXiZV->XiAssurance, [&](TypeAssurance& A) { A.Nom = ANom; });
}

void TServiceAssurance::ModifierNom(uint32_t ANumeroAssurance, const QString& ANom) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiAssurance& table = *FBaseXiZV->XiAssurance;
    VerifierModificationAutorisee(table, ANumeroAssurance);
    ModifierArticleReference(table, ANumeroAssurance, [&](TypeAssurance& A) { A.Nom = ANom; });
}

void TServiceAssurance::Supprimer(uint32_t ANumeroAssurance) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiAssurance& table = *FBaseXiZV->XiAssurance;
    VerifierSuppressionAutorisee(table, ANumeroAssurance);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    const TCardinalDynArray eleves = FBaseXiZV->XiEleve->ElevesDeAssurance(ANumeroAssurance);
    if (!eleves.isEmpty()) {
        const Ref<IServiceEleve> service = FListe->GetService<IServiceEleve>();
        for (const uint32_t eleve : eleves)
            service->ModifierAssurance(eleve, 0);
    }
    table.Supprimer(ANumeroAssurance);
    transaction->Valider();
}

Ref<IResultat> TServiceAssurance::SupprimerTableau(std::span<const uint32_t> ATableauAssurances, TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(TableauReferences(ATableauAssurances), AOption, TypeOperationTableau::Suppression, *FBaseXiZV->XiAssurance,
                           [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// --- benefits in kind

void TServiceAvantageEnNature::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAvantageEnNature>();
    DeclarerNumerosReference(info.get(),
                    {{"Creer", "ANumeroCree"}, {"ModifierLibelle", "ANumeroAvantageEnNature"},
                     {"Supprimer", "ANumeroAvantageEnNature"}, {"SupprimerTableau", "ATableauAvantagesEnNature"}},
                    FBaseXiZV->XiAvantageEnNature);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceAvantageEnNature::Creer(const QString& ALibelle, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    ANumeroCree = AjouterArticleReference(*FBaseXiZV->XiAvantageEnNature, [&](TypeAvantageEnNature& A) { A.Libelle = ALibelle; });
}

void TServiceAvantageEnNature::ModifierLibelle(uint32_t ANumeroAvantageEnNature, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiAvantageEnNature& table = *FBaseXiZV->XiAvantageEnNature;
    VerifierModificationAutorisee(table, ANumeroAvantageEnNature);
    ModifierArticleReference(table, ANumeroAvantageEnNature, [&](TypeAvantageEnNature& A) { A.Libelle = ALibelle; });
}

void TServiceAvantageEnNature::Supprimer(uint32_t ANumeroAvantageEnNature) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiAvantageEnNature& table = *FBaseXiZV->XiAvantageEnNature;
    VerifierSuppressionAutorisee(table, ANumeroAvantageEnNature);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    if (!FBaseXiZV->XiRelationStageAvantageEnNature->RelationsDeAvantage(ANumeroAvantageEnNature).isEmpty())
        RefuserSuppressionReference();
    table.Supprimer(ANumeroAvantageEnNature);
    transaction->Valider();
}

Ref<IResultat> TServiceAvantageEnNature::SupprimerTableau(std::span<const uint32_t> ATableauAvantagesEnNature,
                                                          TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(TableauReferences(ATableauAvantagesEnNature), AOption, TypeOperationTableau::Suppression,
                           *FBaseXiZV->XiAvantageEnNature, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// --- company activities

void TServiceActiviteEntreprise::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceActiviteEntreprise>();
    DeclarerNumerosReference(info.get(),
                    {{"Ajouter", "ANumeroCree"}, {"Modifier", "ANumeroActiviteEntreprise"}, {"Supprimer", "ANumeroActiviteEntreprise"}},
                    FBaseXiZV->XiActiviteEntreprise);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceActiviteEntreprise::Ajouter(const QString& ANom, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    ANumeroCree = AjouterArticleReference(*FBaseXiZV->XiActiviteEntreprise, [&](TypeActiviteEntreprise& A) { A.Nom = ANom; });
}

void TServiceActiviteEntreprise::Modifier(uint32_t ANumeroActiviteEntreprise, const QString& ANom) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiActiviteEntreprise& table = *FBaseXiZV->XiActiviteEntreprise;
    VerifierModificationAutorisee(table, ANumeroActiviteEntreprise);
    ModifierArticleReference(table, ANumeroActiviteEntreprise, [&](TypeActiviteEntreprise& A) { A.Nom = ANom; });
}

void TServiceActiviteEntreprise::Supprimer(uint32_t ANumeroActiviteEntreprise) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiActiviteEntreprise& table = *FBaseXiZV->XiActiviteEntreprise;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    VerifierSuppressionAutorisee(table, ANumeroActiviteEntreprise);
    table.Supprimer(ANumeroActiviteEntreprise);
    transaction->Valider();
}

// --- civilities

void TServiceCivilite::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCivilite>();
    DeclarerNumerosReference(info.get(),
                    {{"Creer", "ANumeroCree"}, {"ModifierNom", "ANumeroCivilite"}, {"Supprimer", "ANumeroCivilite"},
                     {"SupprimerTableau", "ATableauCivilites"}},
                    FBaseXiZV->XiCivilite);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceCivilite::Creer(const QString& ANom, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    ANumeroCree = AjouterArticleReference(*FBaseXiZV->XiCivilite, [&](TypeCivilite& A) { A.Nom = ANom; });
}

void TServiceCivilite::ModifierNom(uint32_t ANumeroCivilite, const QString& ANom) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiCivilite& table = *FBaseXiZV->XiCivilite;
    VerifierModificationAutorisee(table, ANumeroCivilite);
    ModifierArticleReference(table, ANumeroCivilite, [&](TypeCivilite& A) { A.Nom = ANom; });
}

void TServiceCivilite::Supprimer(uint32_t ANumeroCivilite) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiCivilite& table = *FBaseXiZV->XiCivilite;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    VerifierSuppressionAutorisee(table, ANumeroCivilite);
    table.Supprimer(ANumeroCivilite);
    transaction->Valider();
}

Ref<IResultat> TServiceCivilite::SupprimerTableau(std::span<const uint32_t> ATableauCivilites, TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(TableauReferences(ATableauCivilites), AOption, TypeOperationTableau::Suppression, *FBaseXiZV->XiCivilite,
                           [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// --- places

void TServiceLieu::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLieu>();
    DeclarerNumerosReference(info.get(),
                    {{"Creer", "ANumeroCree"}, {"ModifierLibelle", "ANumeroLieu"}, {"ModifierPays", "ANumeroLieu"},
                     {"ModifierPaysTableau", "ATableauLieux"}, {"Supprimer", "ANumeroLieu"}},
                    FBaseXiZV->XiLieu);
    DeclarerNumerosReference(info.get(), {{"Creer", "ANumeroPays"}, {"ModifierPays", "ANumeroPays"}, {"ModifierPaysTableau", "ANumeroPays"}},
                    FBaseXiZV->XiPays);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceLieu::Creer(const QString& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TCustomXi::VerifierArticleExiste(FBaseXiZV->XiPays, ANumeroPays, true);
    ANumeroCree = AjouterArticleReference(*FBaseXiZV->XiLieu, [&](TypeLieu& A) {
        A.Libelle = ALibelle;
        A.NumeroPays = ANumeroPays;
    });
}

void TServiceLieu::ModifierLibelle(uint32_t ANumeroLieu, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    ModifierArticleReference(*FBaseXiZV->XiLieu, ANumeroLieu, [&](TypeLieu& A) { A.Libelle = ALibelle; });
}

void TServiceLieu::ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TCustomXi::VerifierArticleExiste(FBaseXiZV->XiPays, ANumeroPays, true);
    ModifierArticleReference(*FBaseXiZV->XiLieu, ANumeroLieu, [&](TypeLieu& A) { A.NumeroPays = ANumeroPays; });
}

Ref<IResultat> TServiceLieu::ModifierPaysTableau(std::span<const uint32_t> ATableauLieux, uint32_t ANumeroPays,
                                                 TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(TableauReferences(ATableauLieux), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiLieu,
                           [&](uint32_t ANumero) { ModifierPays(ANumero, ANumeroPays); });
}

void TServiceLieu::Supprimer(uint32_t ANumeroLieu) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiLieu& table = *FBaseXiZV->XiLieu;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    TCustomXi::VerifierArticleExiste(&table, ANumeroLieu, false);
    if (!table.EstSupprimable(ANumeroLieu))
        RefuserSuppressionReference();
    table.Supprimer(ANumeroLieu);
    transaction->Valider();
}

// --- parent links

void TServiceLienParente::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLienParente>();
    TXiLienParente* table = FBaseXiZV->XiLienParente;
    DeclarerNumerosReference(info.get(),
                    {{"CreerSurModele", "ANumeroCree"}, {"Creer", "ANumeroCree"}, {"Modifier", "ANumeroLienParente"},
                     {"ModifierLibelle", "ANumeroLienParente"}, {"Supprimer", "ANumeroLienParente"},
                     {"SupprimerTableau", "ATableauLiensParente"}},
                    table);
    DeclarerParametreArticle(info.get(), QStringLiteral("CreerSurModele"), QStringLiteral("ALienParente"), table);
    DeclarerParametreArticle(info.get(), QStringLiteral("Modifier"), QStringLiteral("ALienParente"), table);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceLienParente::CreerSurModele(const TypeLienParente& ALienParente, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitCreerParents());
    ANumeroCree = FBaseXiZV->XiLienParente->Ajouter(ALienParente);
}

void TServiceLienParente::Creer(const QString& ALibelle, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitCreerParents());
    ANumeroCree = AjouterArticleReference(*FBaseXiZV->XiLienParente, [&](TypeLienParente& A) { A.Libelle = ALibelle; });
}

void TServiceLienParente::Modifier(uint32_t ANumeroLienParente, const TypeLienParente& ALienParente) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitModifierParents());
    TXiLienParente& table = *FBaseXiZV->XiLienParente;
    TypeLienParente lien = ALienParente;
    lien.Ident = table.ArticleExistant(ANumeroLienParente).Ident;
    table.ModifierArticle(ANumeroLienParente, lien);
}

void TServiceLienParente::ModifierLibelle(uint32_t ANumeroLienParente, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitModifierParents());
    ModifierArticleReference(*FBaseXiZV->XiLienParente, ANumeroLienParente, [&](TypeLienParente& A) { A.Libelle = ALibelle; });
}

void TServiceLienParente::Supprimer(uint32_t ANumeroLienParente) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitSupprimerParents());
    TXiLienParente& table = *FBaseXiZV->XiLienParente;
    TCustomXi::VerifierArticleExiste(&table, ANumeroLienParente, false);
    if (!table.EstSupprimable(ANumeroLienParente))
        return;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    const TCardinalDynArray relations = FBaseXiZV->XiRelationEleveResponsable->RelationsDeLienParente(ANumeroLienParente);
    if (!relations.isEmpty())
        FListe->GetService<IServiceRelationEleveResponsable>()->ModifierLienParenteTableau(
            std::span<const uint32_t>(relations.data(), size_t(relations.size())), 0, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    table.Supprimer(ANumeroLienParente);
    transaction->Valider();
}

Ref<IResultat> TServiceLienParente::SupprimerTableau(std::span<const uint32_t> ATableauLiensParente,
                                                     TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitSupprimerParents());
    return ExecuterTableau(TableauReferences(ATableauLiensParente), AOption, TypeOperationTableau::Suppression, *FBaseXiZV->XiLienParente,
                           [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace zv
