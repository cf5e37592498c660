#include "model/base/comptesanciensbasezv.h"

#include "model/base/basexizv.h"
#include "model/links/liensressources.h"
#include "model/people/authentifiants.h"
#include "model/people/personnel.h"
#include "model/people/servicesauthentifiant.h"
#include "model/publication/publicationsurinternet.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace comptesanciensbasezv {

TypeGenreConnexion GenreConnexionDeCompte(TypeCompteAncien ACompte) {
    switch (ACompte) {
    case TypeCompteAncien::caProfesseur:
        return TypeGenreConnexion::GConnex_Professeur;
    case TypeCompteAncien::caSalle:
        return TypeGenreConnexion::GConnex_Salle;
    case TypeCompteAncien::caPersonnel:
        break;
    }
    return TypeGenreConnexion::GConnex_Personnel;
}

// A checked creation of one record in a transaction of its table.
template <class T>
uint32_t CreerArticleCompteAncien(TXiClientServeur<T>& AXi, const T& AArticle) {
    TTransactionPortee transaction(AXi);
    const uint32_t numero = AXi.Ajouter(AArticle);
    transaction.Valider();
    return numero;
}

} // namespace comptesanciensbasezv

using namespace comptesanciensbasezv;

bool TComptesAnciensBaseZV::LoginUtilise(TypeCompteAncien ACompte, const QString& ALogin) const {
    TypeLoginChiffre login;
    login.SetLoginEnClair(ALogin);
    const TypeGenreConnexion genre = GenreConnexionDeCompte(ACompte);
    const TXiAuthentifiant& xi = *FBase.XiAuthentifiant;
    return xi.AuthentifiantDeLogin(login, TypeGenreAuthentifiant::GAut_Net, genre) != 0 ||
           xi.AuthentifiantDeLogin(login, TypeGenreAuthentifiant::GAut_CAS, genre) != 0;
}

uint32_t TComptesAnciensBaseZV::CreerAuthentifiant(TypeCompteAncien ACompte, uint32_t AIndividu, bool ACAS,
                                                   const TypeLoginChiffre& ALogin,
                                                   const TypeMotDePasseChiffre& AMotDePasse, bool AMasquer) {
    const Ref<IServiceAuthentifiant> service = CreerServiceAuthentifiant(FBase.XiAuthentifiant);
    uint32_t numero = 0;
    service->Creer(AIndividu, GenreConnexionDeCompte(ACompte),
                   ACAS ? TypeGenreAuthentifiant::GAut_CAS : TypeGenreAuthentifiant::GAut_Net, ALogin, AMotDePasse,
                   numero);
    if (AMasquer)
        service->ModifierMasquerMotDePasse(numero, true);
    return numero;
}

int32_t TComptesAnciensBaseZV::LongueurMotDePasse() const {
    return int32_t(FBase.XiPublicationSurInternet->LongueurMotDePasse());
}

uint32_t TComptesAnciensBaseZV::PersonnelDeNom(const QString& ANom) const {
    return FBase.XiPersonnel->PersonnelDeNom(ANom, QString());
}

uint32_t TComptesAnciensBaseZV::CreerPersonnel(const QString& ANom, const QString& AEmail) {
    TXiPersonnel& xi = *FBase.XiPersonnel;
    TypePersonnel personnel;
    xi.InitialiserArticle(personnel);
    personnel.Genre = TypeGenrePersonnel::GP_Appariteur;
    personnel.Nom = ANom;
    personnel.Email = AEmail;
    return CreerArticleCompteAncien(xi, personnel);
}

void TComptesAnciensBaseZV::AjouterLogisticienSalle(uint32_t APersonnel, uint32_t ASalle) {
    TXiRelationLogisticienSalle& xi = *FBase.XiRelationLogisticienSalle;
    TypeRelationLogisticienSalle relation;
    xi.InitialiserArticle(relation);
    relation.NumeroLogisticien = APersonnel;
    relation.NumeroSalle = ASalle;
    CreerArticleCompteAncien(xi, relation);
}

} // namespace zv
