// The display texts of teachers.

#include "queries/display/requetesvisuressources.h"

#include "foundation/containers/ensemble.h"
#include "foundation/text/chaineressource.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/customtime.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/people/authentifiants.h"
#include "model/references/listesreference.h"
#include "model/resources/ressources.h"
#include "model/staffing/relationsprofesseur.h"
#include "model/statuses/statutsprofesseur.h"
#include "model/users/autorisationprofesseur.h"
#include "queries/resources/requetesressources.h"

#include <algorithm>
#include <map>

namespace zv {

ZV_CHAINE_RESSOURCE(Chaines_ZV_RS_SansPromotion, u"Sans promotion");

namespace requetesvisuprofesseur {

const TypeRessource* Professeur(const TXiRessource& ARessources, uint32_t AProfesseur) {
    const TypeRessource* ressource = ARessources.Donnees(AProfesseur);
    return ressource && ressource->Genre == TypeGenreRessource::Professeur ? ressource : nullptr;
}

} // namespace requetesvisuprofesseur

using requetesvisuprofesseur::Professeur;

QString TRequetesVisuProfesseur::LibelleProfesseur(uint32_t AProfesseur, const TypeParametresAffichage& AParams,
                                                   const QString& ASeparateur) const {
    using P = TypeParametreAffichage;
    const TypeRessource* professeur = Professeur(*FXiRessource, AProfesseur);
    if (!professeur)
        return {};
    const bool civilite = AvecParametre(AParams, P::PAI_Civilite);
    const bool nom = AvecParametre(AParams, P::PAI_Nom);
    const bool prenom = AvecParametre(AParams, P::PAI_Prenom);
    QString texte;
    if (AvecParametre(AParams, P::PAI_Code) && !professeur->Code.isEmpty()) {
        texte = professeur->Code;
        if (civilite || nom || prenom)
            texte += ASeparateur;
    }
    if (civilite) {
        const QString nomCivilite = FXiCivilite->NomDeCivilite(professeur->NumeroCivilite);
        texte += nomCivilite;
        if (!nomCivilite.trimmed().isEmpty() && (nom || prenom))
            texte += u' ';
    }
    if (nom) {
        texte += AvecParametre(AParams, P::PAI_EnMajuscule) ? MajusculesLocale(professeur->Nom) : professeur->Nom;
        if (!texte.isEmpty() && prenom)
            texte += u' ';
    }
    if (prenom)
        texte += AvecParametre(AParams, P::PAI_InitialeDuPrenom) ? InitialesPrenom(professeur->Prenom)
                                                                 : professeur->Prenom;
    if (texte.isEmpty() && !AvecParametre(AParams, P::PAI_SansValeurParDefaut))
        texte = professeur->Nom;
    return texte;
}

TCardinalDynArray TRequetesVisuProfesseur::TrierProfesseurs(const TCardinalDynArray& AProfesseurs,
                                                            const TypeEnsembleChampsTri& ATri) const {
    TIndexComparaison_* index = ATri.Contient(TypeParamChampTri::CT_Code) ? FXiRessource->IndexGenreCodeNom()
                                                                          : FXiRessource->IndexGenreNomCode();
    TCardinalDynArray tries;
    index->TrierNumeros(AProfesseurs, tries, false);
    return tries;
}

QString TRequetesVisuProfesseur::LibelleListeProfesseurs(const TCardinalDynArray& AProfesseurs,
                                                         const TypeParametresAffichage& AParams,
                                                         const TypeEnsembleChampsTri& ATri,
                                                         const QString& ASeparateur) const {
    TypeListeString libelles;
    for (uint32_t professeur : TrierProfesseurs(AProfesseurs, ATri))
        libelles.Append(LibelleProfesseur(professeur, AParams, ASeparateur));
    return libelles.JoindreAvecVirgules();
}

TypeArrayArticlesPourTri TRequetesVisuProfesseur::ArticlesPourTri(const TCardinalDynArray& AProfesseurs,
                                                                  const TypeEnsembleChampsTri& ATri) const {
    TypeArrayArticlesPourTri articles;
    for (uint32_t numero : TrierProfesseurs(AProfesseurs, ATri)) {
        const TypeRessource* professeur = FXiRessource->Donnees(numero);
        if (!professeur)
            continue;
        TypeArticlePourTri article;
        ViderArticlePourTri(article);
        article.Genre = TypeCategorieRessource::CR_Enseignants;
        article.Numero = numero;
        article.Nom = professeur->Nom;
        article.Code = professeur->Code;
        article.Prenom = professeur->Prenom;
        articles.append(article);
    }
    return articles;
}

QString TRequetesVisuProfesseur::NomSelonModeNomEtPrenom(const TypeRessource& AProfesseur,
                                                         TypeModeNomEtPrenom AMode) const {
    return zv::NomSelonModeNomEtPrenom(FXiCivilite->NomDeCivilite(AProfesseur.NumeroCivilite), AProfesseur.Nom,
                                       AProfesseur.Prenom, AMode, false);
}

QString TRequetesVisuProfesseur::NomProfesseurSelonFormat(uint32_t AProfesseur, TypeModeNomEtPrenom AMode) const {
    const TypeRessource* professeur = Professeur(*FXiRessource, AProfesseur);
    return professeur ? NomSelonModeNomEtPrenom(*professeur, AMode) : QString();
}

QString TRequetesVisuProfesseur::CiviliteProfesseur(uint32_t AProfesseur) const {
    const TypeRessource* professeur = Professeur(*FXiRessource, AProfesseur);
    return professeur ? FXiCivilite->NomDeCivilite(professeur->NumeroCivilite) : QString();
}

QString TRequetesVisuProfesseur::EmailProfesseur(uint32_t AProfesseur) const {
    const TypeRessource* professeur = Professeur(*FXiRessource, AProfesseur);
    return professeur ? professeur->Email : QString();
}

QString TRequetesVisuProfesseur::LibelleStatutProfesseur(uint32_t AProfesseur) const {
    const TypeStatutProfesseur* statut =
        FXiStatutProfesseur->Donnees(FRequetesProfesseurs->StatutDuProfesseur(AProfesseur));
    return statut ? statut->Nom : QString();
}

QString TRequetesVisuProfesseur::TauxStatutProfesseur(uint32_t AProfesseur) const {
    const TypeStatutProfesseur* statut =
        FXiStatutProfesseur->Donnees(FRequetesProfesseurs->StatutDuProfesseur(AProfesseur));
    double rapport = 0;
    if (statut && statut->T1 > 0)
        rapport = double(statut->Quotite - statut->T1 - statut->T3 - statut->T2Forfait) / double(statut->T1);
    QString texte = QString::number(rapport * 100, 'f', 2);
    texte.replace(u'.', FormatSettings().DecimalSeparator);
    return texte;
}

QString TRequetesVisuProfesseur::CoutsHorairesProfesseur(uint32_t AProfesseur,
                                                         const TypeParametresAffichage& AParamsPromo,
                                                         const TypeEnsembleChampsTri& ATriPromo) const {
    const TypeRessource* professeur = Professeur(*FXiRessource, AProfesseur);
    if (!professeur)
        return {};
    const TypeDevise devise = FParametresConfiguration->GetDeviseCoutHoraire();
    const auto montant = [&](const TypeCoutHoraire& ACout) {
        return FormaterMontantAvecDevise(devise, 3, false, ACout.Valeur);
    };
    const TCardinalDynArray specifiques = FXiRelationCoutProfesseur->RelationsDeProfesseur(AProfesseur);
    if (specifiques.isEmpty()) {
        const TypeCoutHoraire* cout = FXiCoutHoraire->Donnees(professeur->CoutHoraire);
        return cout ? montant(*cout) : QString();
    }
    TypeEnsembleCardinal promotions;
    promotions.Add(FRequetesProfesseurs->ClassesEtPartiesDuProfesseur(AProfesseur, false));
    promotions.Add(0u);
    for (uint32_t numero : specifiques)
        if (const TypeRelationCoutProfesseur* relation = FXiRelationCoutProfesseur->Donnees(numero))
            promotions.Add(relation->NumeroPromotion);
    std::map<uint32_t, TCardinalDynArray> parCout;
    for (uint32_t promotion : promotions.Items())
        parCout[FRequetesProfesseurs->CoutHoraireProfesseurPourPromotion(AProfesseur, promotion)].append(promotion);
    std::vector<std::pair<const TypeCoutHoraire*, uint32_t>> couts;
    for (const auto& [numero, groupe] : parCout)
        if (const TypeCoutHoraire* cout = FXiCoutHoraire->Donnees(numero))
            couts.emplace_back(cout, numero);
    std::stable_sort(couts.begin(), couts.end(),
                     [](const auto& A, const auto& B) { return A.first->Valeur < B.first->Valeur; });
    QString texte;
    for (const auto& [cout, numero] : couts) {
        if (!texte.isEmpty())
            texte += QStringLiteral(" ; ");
        texte += montant(*cout) + QStringLiteral(" : ");
        TCardinalDynArray groupe = parCout[numero];
        const bool sansPromotion = groupe.removeAll(0u) > 0;
        if (sansPromotion)
            texte += Chaines_ZV_RS_SansPromotion.Texte();
        if (!groupe.isEmpty()) {
            if (sansPromotion)
                texte += QStringLiteral(", ");
            texte += FRequetesVisuClasse->LibelleListeClasses(groupe, AParamsPromo, ATriPromo, 0, QStringLiteral(" - "));
        }
    }
    return texte;
}

QString TRequetesVisuProfesseur::NomAutorisationProfesseur(uint32_t AProfesseur) const {
    const TypeAutorisationProfesseur* profil =
        FXiAutorisationProfesseur->Donnees(FRequetesProfesseurs->AutorisationDuProfesseur(AProfesseur));
    return profil ? profil->Libelle : QString();
}

QString TRequetesVisuProfesseur::QuotiteProfesseurSurDomaine(uint32_t AProfesseur, const TypeDomaine& ADomaine) const {
    if (!Professeur(*FXiRessource, AProfesseur))
        return {};
    return TCustomTime::MinuteToString(
        FRequetesProfesseurs->QuotitesHebdomadairesDuProfesseur(AProfesseur).Cumuler(ADomaine), false);
}

namespace requetesvisuprofesseur {

QString LoginEnClair(const TXiAuthentifiant& AAuthentifiants, uint32_t AAuthentifiant) {
    const TypeAuthentifiant* authentifiant = AAuthentifiants.Donnees(AAuthentifiant);
    return authentifiant ? authentifiant->Login.GetLoginEnClair() : QString();
}

} // namespace requetesvisuprofesseur

QString TRequetesVisuProfesseur::LoginProfesseur(uint32_t AProfesseur) const {
    return requetesvisuprofesseur::LoginEnClair(*FXiAuthentifiant,
                                                FRequetesProfesseurs->AuthentifiantNetDuProfesseur(AProfesseur));
}

QString TRequetesVisuProfesseur::LoginCASProfesseur(uint32_t AProfesseur) const {
    return requetesvisuprofesseur::LoginEnClair(*FXiAuthentifiant,
                                                FRequetesProfesseurs->AuthentifiantCASDuProfesseur(AProfesseur));
}

QString TRequetesVisuProfesseur::MotDePasseProfesseur(uint32_t AProfesseur) const {
    return TexteMotDePasseAffiche(FXiAuthentifiant->Donnees(FRequetesProfesseurs->AuthentifiantNetDuProfesseur(AProfesseur)));
}

bool TRequetesVisuProfesseur::MotDePasseMasque(uint32_t AProfesseur) const {
    const TypeAuthentifiant* authentifiant =
        FXiAuthentifiant->Donnees(FRequetesProfesseurs->AuthentifiantNetDuProfesseur(AProfesseur));
    return authentifiant && authentifiant->MasquerMDP;
}

namespace requetesvisuprofesseur {

const TypeAdresse* Adresse(const TXiRessource& ARessources, uint32_t AProfesseur) {
    const TypeRessource* professeur = Professeur(ARessources, AProfesseur);
    return professeur ? &professeur->Adresse : nullptr;
}

} // namespace requetesvisuprofesseur

using requetesvisuprofesseur::Adresse;

QString TRequetesVisuProfesseur::Adresse1IndividuNumero(uint32_t ANumero) {
    const TypeAdresse* adresse = Adresse(*FXiRessource, ANumero);
    return adresse ? adresse->Adresse1 : QString();
}

QString TRequetesVisuProfesseur::Adresse2IndividuNumero(uint32_t ANumero) {
    const TypeAdresse* adresse = Adresse(*FXiRessource, ANumero);
    return adresse ? adresse->Adresse2 : QString();
}

QString TRequetesVisuProfesseur::Adresse3IndividuNumero(uint32_t ANumero) {
    const TypeAdresse* adresse = Adresse(*FXiRessource, ANumero);
    return adresse ? adresse->Adresse3 : QString();
}

QString TRequetesVisuProfesseur::Adresse4IndividuNumero(uint32_t ANumero) {
    const TypeAdresse* adresse = Adresse(*FXiRessource, ANumero);
    return adresse ? adresse->Adresse4 : QString();
}

QString TRequetesVisuProfesseur::CodePostalIndividuNumero(uint32_t ANumero) {
    const TypeAdresse* adresse = Adresse(*FXiRessource, ANumero);
    return adresse ? adresse->CodePostal : QString();
}

QString TRequetesVisuProfesseur::VilleIndividuNumero(uint32_t ANumero) {
    const TypeAdresse* adresse = Adresse(*FXiRessource, ANumero);
    return adresse ? FXiLieu->LibelleDeLieu(adresse->Ville) : QString();
}

QString TRequetesVisuProfesseur::ProvinceIndividuNumero(uint32_t ANumero) {
    const TypeAdresse* adresse = Adresse(*FXiRessource, ANumero);
    return adresse ? FXiProvince->NomDeProvince(adresse->NumeroProvince) : QString();
}

QString TRequetesVisuProfesseur::PaysIndividuNumero(uint32_t ANumero) {
    const TypeAdresse* adresse = Adresse(*FXiRessource, ANumero);
    return adresse ? FXiPays->NomDePays(adresse->NumeroPays) : QString();
}

} // namespace zv
