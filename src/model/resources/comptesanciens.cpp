#include "model/resources/comptesanciens.h"

#include "foundation/crypto/customcodage.h"
#include "foundation/text/conversiontexte.h"
#include "model/resources/ressources.h"

namespace zv {

QString LoginUnique(const IComptesAnciensRessource& AComptes, TypeCompteAncien ACompte, const QString& ABase) {
    QString base = ABase;
    base.remove(QLatin1Char(' '));
    QString login = base;
    for (int suffixe = 2; AComptes.LoginUtilise(ACompte, login); ++suffixe)
        login = base + QString::number(suffixe);
    return login;
}

QString MotDePasseGenere(int32_t ALongueur) {
    return TCustomCodage::GetRandomString(ALongueur > 0 ? ALongueur : 8, false,
                                          {TypePwdChar::tcNum, TypePwdChar::tcMin, TypePwdChar::tcMaj}, {});
}

QStringList NomsDesEmailsResponsables(const QString& AEmails) {
    QStringList noms;
    for (const QString& partie : AEmails.split(QLatin1Char(';'))) {
        const QString email = Trim(partie);
        if (email.isEmpty())
            continue;
        const qsizetype arobase = email.indexOf(QLatin1Char('@'));
        noms.append(arobase < 0 ? email : email.left(arobase));
    }
    return noms;
}

void TActionPLAIdentifiantsRessourceAvant11_0_0::SetInfos(const QString& AIdentifiantConnexion,
                                                          const QString& AIdentifiantCAS, const QString& AMotDePasse) {
    FIdentifiantConnexion.SetLoginEnClair(AIdentifiantConnexion);
    FIdentifiantCAS.SetLoginEnClair(AIdentifiantCAS);
    FMotDePasse = MotDePasseChiffreDepuisTexte(AMotDePasse);
    FActif = FComptes != nullptr;
}

void TActionPLAIdentifiantsRessourceAvant11_0_0::Executer(uint32_t ANumeroArticle, Ref<IErreur>&) {
    const TypeRessource* ressource = FXi->Donnees(ANumeroArticle);
    if (!ressource)
        return;
    TypeLoginChiffre login;
    if (ressource->Genre == TypeGenreRessource::Professeur) {
        const QString stocke = FIdentifiantConnexion.GetLoginEnClair();
        login.SetLoginEnClair(LoginUnique(*FComptes, TypeCompteAncien::caProfesseur,
                                          stocke.isEmpty() ? ressource->Nom : stocke));
        FComptes->CreerAuthentifiant(TypeCompteAncien::caProfesseur, ANumeroArticle, false, login, FMotDePasse, true);
        if (!FIdentifiantCAS.GetLoginEnClair().isEmpty())
            FComptes->CreerAuthentifiant(TypeCompteAncien::caProfesseur, ANumeroArticle, true, FIdentifiantCAS,
                                         TypeMotDePasseChiffre(), false);
    } else if (ressource->Genre == TypeGenreRessource::Salle) {
        login.SetLoginEnClair(LoginUnique(*FComptes, TypeCompteAncien::caSalle, ressource->Nom));
        FComptes->CreerAuthentifiant(TypeCompteAncien::caSalle, ANumeroArticle, false, login,
                                     MotDePasseChiffreDepuisTexte(MotDePasseGenere(FComptes->LongueurMotDePasse())),
                                     true);
    }
}

void TActionPLACreationLogisticienDepuisEmailResponsableSalle::SetInfos(const QString& AEmails) {
    FEmail = AEmails;
    FActif = FComptes != nullptr;
}

void TActionPLACreationLogisticienDepuisEmailResponsableSalle::Executer(uint32_t ANumeroArticle, Ref<IErreur>&) {
    const QStringList parties = FEmail.split(QLatin1Char(';'));
    for (const QString& partie : parties) {
        const QString email = Trim(partie);
        const QStringList noms = NomsDesEmailsResponsables(email);
        if (noms.isEmpty())
            continue;
        try {
            uint32_t personnel = FComptes->PersonnelDeNom(noms[0]);
            if (personnel == 0) {
                personnel = FComptes->CreerPersonnel(noms[0], email);
                TypeLoginChiffre login;
                login.SetLoginEnClair(LoginUnique(*FComptes, TypeCompteAncien::caPersonnel, noms[0]));
                FComptes->CreerAuthentifiant(
                    TypeCompteAncien::caPersonnel, personnel, false, login,
                    MotDePasseChiffreDepuisTexte(MotDePasseGenere(FComptes->LongueurMotDePasse())), true);
            }
            FComptes->AjouterLogisticienSalle(personnel, ANumeroArticle);
        } catch (const Exception&) {
        }
    }
}

} // namespace zv
