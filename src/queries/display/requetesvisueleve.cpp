// The display texts of students, guardians and staff.

#include "queries/display/requetesvisuressources.h"

#include "foundation/containers/ensemble.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/text/chaineressource.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/customtime.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/people/authentifiants.h"
#include "model/people/eleves.h"
#include "model/people/personnel.h"
#include "model/people/responsables.h"
#include "model/references/listesreference.h"
#include "model/resources/ressources.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "queries/people/requeteseleves.h"

#include <algorithm>

namespace zv {

ZV_CHAINE_RESSOURCE(Chaines_ZV_RS_DebutAnnee, u"Début d'année");
ZV_CHAINE_RESSOURCE(RequetesVisu_Eleve_RS_Et, u"et");
ZV_CHAINE_RESSOURCE(RequetesVisu_Eleve_RS_MajeurCourt, u"Maj");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_Feminin, u"Féminin");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_Masculin, u"Masculin");
ZV_CHAINE_RESSOURCE(RequetesVisu_Eleve_RS_F, u"F");
ZV_CHAINE_RESSOURCE(RequetesVisu_Eleve_RS_M, u"M");

namespace requetesvisueleve {

QString TexteDate(TDateTime ADate) {
    return FormatDateTime(FormatSettings().ShortDateFormat, ADate, FormatSettings());
}

QString LoginEnClair(const TypeAuthentifiant* AAuthentifiant) {
    return AAuthentifiant ? AAuthentifiant->Login.GetLoginEnClair() : QString();
}

// The answers of the interface over an address; none gives empty texts.
struct TAdresseIndividu {
    const TypeAdresse* Adresse;
    const TXiLieu* Lieux;
    const TXiProvince* Provinces;
    const TXiPays* Pays;

    QString Champ(QString TypeAdresse::*AChamp) const { return Adresse ? Adresse->*AChamp : QString(); }
    QString Ville() const { return Adresse ? Lieux->LibelleDeLieu(Adresse->Ville) : QString(); }
    QString Province() const { return Adresse ? Provinces->NomDeProvince(Adresse->NumeroProvince) : QString(); }
    QString NomPays() const { return Adresse ? Pays->NomDePays(Adresse->NumeroPays) : QString(); }
};

} // namespace requetesvisueleve

using requetesvisueleve::LoginEnClair;
using requetesvisueleve::TexteDate;

// Students.

QString TRequetesVisuEleve::NomEleve(uint32_t AEleve) const {
    const TypeEleve* eleve = FXiEleve->Donnees(AEleve);
    return eleve ? eleve->Nom : QString();
}

QString TRequetesVisuEleve::PrenomEleve(uint32_t AEleve) const {
    const TypeEleve* eleve = FXiEleve->Donnees(AEleve);
    return eleve ? eleve->Prenom : QString();
}

QString TRequetesVisuEleve::NomPrenomEleve(uint32_t AEleve) const {
    const TypeEleve* eleve = FXiEleve->Donnees(AEleve);
    if (!eleve)
        return {};
    return eleve->Prenom.isEmpty() ? eleve->Nom : eleve->Nom + u' ' + eleve->Prenom;
}

QString TRequetesVisuEleve::LibelleEleve(uint32_t AEleve, const TypeParametresAffichage& AParams) const {
    using P = TypeParametreAffichage;
    const TypeEleve* eleve = FXiEleve->Donnees(AEleve);
    if (!eleve)
        return {};
    QString texte;
    if (AvecParametre(AParams, P::PAI_Civilite)) {
        const QString civilite = FXiCivilite->NomDeCivilite(eleve->NumeroCivilite);
        if (!civilite.isEmpty())
            texte = civilite + u' ';
    }
    const bool numero = AvecParametre(AParams, P::PAI_NumeroNational);
    const bool identifiant = AvecParametre(AParams, P::PAI_Identifiant);
    const bool identifiantsVides = (numero || identifiant) && (!numero || eleve->NumeroNational.isEmpty()) &&
                                   (!identifiant || eleve->Identifiant.isEmpty());
    if (AvecParametre(AParams, P::PAI_Nom) || identifiantsVides)
        texte += AvecParametre(AParams, P::PAI_EnMajuscule) ? MajusculesLocale(eleve->Nom) : eleve->Nom;
    if (!texte.isEmpty())
        texte += u' ';
    if (AvecParametre(AParams, P::PAI_Prenom))
        texte += AvecParametre(AParams, P::PAI_InitialeDuPrenom) ? InitialesPrenom(eleve->Prenom) : eleve->Prenom;
    if (numero) {
        if (!texte.isEmpty() && !eleve->NumeroNational.isEmpty())
            texte += QStringLiteral(" - ");
        texte += eleve->NumeroNational;
    }
    if (identifiant) {
        if (!texte.isEmpty() && !eleve->Identifiant.isEmpty())
            texte += QStringLiteral(" - ");
        texte += eleve->Identifiant;
    }
    if (texte.isEmpty() && !AvecParametre(AParams, P::PAI_SansValeurParDefaut))
        texte = eleve->Nom;
    return texte;
}

QString TRequetesVisuEleve::NomSelonModeNomEtPrenom(const TypeEleve& AEleve, TypeModeNomEtPrenom AMode) const {
    return zv::NomSelonModeNomEtPrenom(FXiCivilite->NomDeCivilite(AEleve.NumeroCivilite), AEleve.Nom, AEleve.Prenom,
                                       AMode, true);
}

QString TRequetesVisuEleve::LibelleEleveDeNumero(uint32_t AEleve, TypeModeNomEtPrenom AMode) const {
    const TypeEleve* eleve = FXiEleve->Donnees(AEleve);
    return eleve ? NomSelonModeNomEtPrenom(*eleve, AMode) : QString();
}

QString TRequetesVisuEleve::LibelleCiviliteEleve(uint32_t AEleve) const {
    const TypeEleve* eleve = FXiEleve->Donnees(AEleve);
    return eleve ? FXiCivilite->NomDeCivilite(eleve->NumeroCivilite) : QString();
}

TypeArticlePourTri TRequetesVisuEleve::ArticlePourTriEleve(uint32_t AEleve) const {
    TypeArticlePourTri article;
    ViderArticlePourTri(article);
    if (const TypeEleve* eleve = FXiEleve->Donnees(AEleve)) {
        article.Genre = TypeCategorieRessource::CR_Etudiants;
        article.Numero = AEleve;
        article.Nom = eleve->Nom;
        article.Prenom = eleve->Prenom;
        article.NumeroNational = eleve->NumeroNational;
        article.Identifiant = eleve->Identifiant;
    }
    return article;
}

TCardinalDynArray TRequetesVisuEleve::TrierEleves(const TCardinalDynArray& AEleves, TypeParamChampTri ACritere) const {
    TypeArrayArticlesPourTri articles;
    articles.reserve(AEleves.size());
    for (uint32_t eleve : AEleves)
        articles.append(ArticlePourTriEleve(eleve));
    TrierArticlesPourTri(articles, TComparerArticlePourTri(ACritere));
    TCardinalDynArray eleves;
    eleves.reserve(articles.size());
    for (const TypeArticlePourTri& article : articles)
        eleves.append(article.Numero);
    return eleves;
}

QString TRequetesVisuEleve::LibelleListeEleves(const TCardinalDynArray& AEleves, const TypeParametresAffichage& AParams,
                                               TypeParamChampTri ACritere) const {
    TypeListeString libelles;
    for (uint32_t eleve : TrierEleves(AEleves, ACritere))
        libelles.Append(LibelleEleve(eleve, AParams));
    return libelles.JoindreAvecVirgules();
}

TypeArrayArticlesPourTri TRequetesVisuEleve::ArticlesPourTriEleves(const TCardinalDynArray& AEleves,
                                                                   TypeParamChampTri ACritere) const {
    TypeArrayArticlesPourTri articles;
    for (uint32_t eleve : AEleves)
        if (FXiEleve->Existe(eleve))
            articles.append(ArticlePourTriEleve(eleve));
    TrierArticlesPourTri(articles, TComparerArticlePourTri(ACritere));
    return articles;
}

namespace requetesvisueleve {

// The student's membership of the resource that covers the date; none gives nullptr.
const TypeRelationRessourceEleve* AppartenanceALaDate(const TXiRelationRessourceEleve& ARelations, uint32_t AEleve,
                                                      uint32_t ARessource, TDateTime ADate) {
    for (uint32_t numero : ARelations.RelationsDeEleveDansRessource(AEleve, ARessource)) {
        const TypeRelationRessourceEleve* relation = ARelations.Donnees(numero);
        if (relation && (relation->DateEntree == TDateTime() || relation->DateEntree <= ADate) &&
            (relation->DateSortie == TDateTime() || relation->DateSortie >= ADate))
            return relation;
    }
    return nullptr;
}

QString TexteEntree(TDateTime ADate) {
    return ADate == TDateTime() ? Chaines_ZV_RS_DebutAnnee.Texte() : TexteDate(ADate);
}

} // namespace requetesvisueleve

QString TRequetesVisuEleve::LibelleDateEntreeALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const {
    const TypeRelationRessourceEleve* relation =
        requetesvisueleve::AppartenanceALaDate(*FXiRelationRessourceEleve, AEleve, ARessource, ADate);
    return relation ? requetesvisueleve::TexteEntree(relation->DateEntree) : QString();
}

QString TRequetesVisuEleve::LibelleDateSortieALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const {
    const TypeRelationRessourceEleve* relation =
        requetesvisueleve::AppartenanceALaDate(*FXiRelationRessourceEleve, AEleve, ARessource, ADate);
    return relation && relation->DateSortie != TDateTime() ? TexteDate(relation->DateSortie) : QString();
}

QString TRequetesVisuEleve::LibelleDateEntree(uint32_t AEleve, uint32_t ARessource) const {
    bool trouvee = false;
    TDateTime derniere;
    for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(AEleve, ARessource))
        if (const TypeRelationRessourceEleve* relation = FXiRelationRessourceEleve->Donnees(numero)) {
            derniere = trouvee ? std::max(derniere, relation->DateEntree) : relation->DateEntree;
            trouvee = true;
        }
    return trouvee ? requetesvisueleve::TexteEntree(derniere) : QString();
}

QString TRequetesVisuEleve::LibelleDateSortie(uint32_t AEleve, uint32_t ARessource) const {
    TDateTime derniere;
    for (uint32_t numero : FXiRelationRessourceEleve->RelationsDeEleveDansRessource(AEleve, ARessource))
        if (const TypeRelationRessourceEleve* relation = FXiRelationRessourceEleve->Donnees(numero))
            derniere = std::max(derniere, relation->DateSortie);
    return derniere == TDateTime() ? QString() : TexteDate(derniere);
}

QString TRequetesVisuEleve::LibelleDateNaissance(uint32_t AEleve) const {
    const TypeEleve* eleve = FXiEleve->Donnees(AEleve);
    return eleve && eleve->InfoNaissance.Date > TDateTime() ? TexteDate(eleve->InfoNaissance.Date) : QString();
}

QString TRequetesVisuEleve::LibelleDateNaissanceAvecSeparateur(uint32_t AEleve, const QString& ASeparateur) const {
    QString texte = LibelleDateNaissance(AEleve);
    if (ASeparateur != QStringLiteral("/"))
        texte.replace(u'/', ASeparateur);
    return texte;
}

QString TRequetesVisuEleve::LibelleClassesEleve(uint32_t AEleve, bool AAvecEt) const {
    const TCardinalDynArray classes = FXiRelationRessourceEleve->ClassesDeEleve(AEleve).Items();
    QString texte;
    for (qsizetype i = 0; i < classes.size(); ++i) {
        const QString nom = FRequetesVisuRessources->NomRessource(classes[i]);
        if (i == 0)
            texte = nom;
        else if (i == classes.size() - 1 && AAvecEt)
            texte += u' ' + RequetesVisu_Eleve_RS_Et.Texte() + u' ' + nom;
        else
            texte += QStringLiteral(", ") + nom;
    }
    return texte;
}

namespace requetesvisueleve {

TCardinalDynArray RessourcesALaDate(const TXiRelationRessourceEleve& ARelations, const TRequetesEleves& ARequetes,
                                    uint32_t AEleve, TypeGenreRessource AGenre, TDateTime ADate) {
    TypeEnsembleCardinal ressources;
    const TypeEnsembleCardinal duGenre = AGenre == TypeGenreRessource::Classe ? ARelations.ClassesDeEleve(AEleve)
                                         : AGenre == TypeGenreRessource::TD   ? ARelations.TDsDeEleve(AEleve)
                                                                              : ARelations.OptionsDeEleve(AEleve);
    for (uint32_t ressource : duGenre.Items())
        if (ARequetes.EleveDansRessourceALaDate(AEleve, ressource, ADate))
            ressources.Add(ressource);
    return ressources.Items();
}

} // namespace requetesvisueleve

QString TRequetesVisuEleve::LibelleClassesALaDate(uint32_t AEleve, const TypeParametresAffichage& AParams,
                                                  TDateTime ADate, const TypeEnsembleChampsTri& ATri) const {
    return FRequetesVisuClasse->LibelleListeClasses(
        requetesvisueleve::RessourcesALaDate(*FXiRelationRessourceEleve, *FRequetesEleves, AEleve,
                                             TypeGenreRessource::Classe, ADate),
        AParams, ATri, 0, QStringLiteral(" - "));
}

QString TRequetesVisuEleve::LibelleTDALaDate(uint32_t AEleve, const TypeParametresAffichage& AParams, TDateTime ADate,
                                             const TypeEnsembleChampsTri& ATri) const {
    return FRequetesVisuClasse->LibelleListeClasses(
        requetesvisueleve::RessourcesALaDate(*FXiRelationRessourceEleve, *FRequetesEleves, AEleve,
                                             TypeGenreRessource::TD, ADate),
        AParams, ATri, 0, QStringLiteral(" - "));
}

QString TRequetesVisuEleve::LibelleOptionsALaDate(uint32_t AEleve, const TypeParametresAffichage& AParams,
                                                  TDateTime ADate, const TypeEnsembleChampsTri& ATri) const {
    return FRequetesVisuClasse->LibelleListeClasses(
        requetesvisueleve::RessourcesALaDate(*FXiRelationRessourceEleve, *FRequetesEleves, AEleve,
                                             TypeGenreRessource::Option, ADate),
        AParams, ATri, 0, QStringLiteral(" - "));
}

QString TRequetesVisuEleve::LibelleGroupesALaDate(uint32_t AEleve, const TypeParametresAffichage& AParams,
                                                  TDateTime ADate, const TypeEnsembleChampsTri& ATri) const {
    return FRequetesVisuGroupe->LibelleListeGroupes(FRequetesEleves->GroupesDeLEleve(AEleve, ADate), AParams, ATri,
                                                    QStringLiteral(" - "));
}

QString TRequetesVisuEleve::LibelleDureeCoursEleve(uint32_t AEleve, const TypeDomaine& ADomaine) const {
    QString texte;
    TCustomTime::TempsEnChaine(int64_t(FRequetesElevesCours->DureeDeCoursEnMinutes(AEleve, ADomaine)) * 60,
                               QStringLiteral(" "), false, false, texte, QString(LettreHeure()), false, false);
    return texte;
}

QString TRequetesVisuEleve::NomGroupeProprietaireEleve(uint32_t AEleve) const {
    const TypeEleve& eleve = FXiEleve->ArticleExistant(AEleve);
    if (eleve.Proprietaire == 0)
        return {};
    const TypeCopieUtilisateur& copie = FXiCopieUtilisateur->ArticleExistant(eleve.Proprietaire);
    if (copie.NoCopieGroupe == 0)
        return {};
    const TypeCopieGroupeUtilisateur* groupe = FXiCopieGroupeUtilisateur->Donnees(copie.NoCopieGroupe);
    return groupe ? groupe->Nom : QString();
}

QString TRequetesVisuEleve::LoginEleve(uint32_t AEleve) const {
    return LoginEnClair(FXiAuthentifiant->Donnees(FRequetesEleves->AuthentifiantDeLEleve(AEleve)));
}

QString TRequetesVisuEleve::LoginCASEleve(uint32_t AEleve) const {
    return LoginEnClair(FXiAuthentifiant->Donnees(FRequetesEleves->AuthentifiantCASDeLEleve(AEleve)));
}

QString TRequetesVisuEleve::MotDePasseEleve(uint32_t AEleve) const {
    return TexteMotDePasseAffiche(FXiAuthentifiant->Donnees(FRequetesEleves->AuthentifiantDeLEleve(AEleve)));
}

bool TRequetesVisuEleve::MotDePasseMasque(uint32_t AEleve) const {
    const TypeAuthentifiant* authentifiant = FXiAuthentifiant->Donnees(FRequetesEleves->AuthentifiantDeLEleve(AEleve));
    return authentifiant && authentifiant->MasquerMDP;
}

#define ZV_CHAMP_ELEVE(AOperation, AChamp)                                                                         \
    QString TRequetesVisuEleve::AOperation(uint32_t AEleve) const {                                                \
        const TypeEleve* eleve = FXiEleve->Donnees(AEleve);                                                        \
        return eleve ? eleve->AChamp : QString();                                                                  \
    }
ZV_CHAMP_ELEVE(EmailEleve, Email)
ZV_CHAMP_ELEVE(NumeroNationalEleve, NumeroNational)
ZV_CHAMP_ELEVE(IdentifiantEleve, Identifiant)
ZV_CHAMP_ELEVE(TelephoneFixeEleve, Telephone.Fixe)
ZV_CHAMP_ELEVE(TelephonePortableEleve, Telephone.Portable.Numero)
ZV_CHAMP_ELEVE(IndicatifPortableEleve, Telephone.Portable.Indicatif)
ZV_CHAMP_ELEVE(CursusAnterieurEleve, InfoAnnee.Cursus)
ZV_CHAMP_ELEVE(LieuNaissanceEleve, InfoNaissance.NumeroLieu ? FXiLieu->LibelleDeLieu(eleve->InfoNaissance.NumeroLieu) : QString())
ZV_CHAMP_ELEVE(NationaliteEleve, InfoNaissance.Nationalite ? FXiPays->NomDePays(eleve->InfoNaissance.Nationalite) : QString())
ZV_CHAMP_ELEVE(LibelleModaliteAdmissionEleve, InfoAnnee.NumeroModaliteAdmission
                                                  ? FXiModaliteAdmission->LibelleDeModaliteAdmission(eleve->InfoAnnee.NumeroModaliteAdmission)
                                                  : QString())
#undef ZV_CHAMP_ELEVE

QString TRequetesVisuEleve::LibelleMajeurEleve(uint32_t AEleve) const {
    FXiEleve->ArticleExistant(AEleve);
    return FXiEleve->EstMajeur(AEleve) ? RequetesVisu_Eleve_RS_MajeurCourt.Texte() : QString();
}

QString TRequetesVisuEleve::LibelleSexeEleve(uint32_t AEleve, bool ALong) const {
    const TypeEleve* eleve = FXiEleve->Donnees(AEleve);
    if (!eleve)
        return {};
    if (ALong)
        return eleve->InfoNaissance.Sexe ? Chaines_ClientsServeurs_RS_Feminin.Texte()
                                         : Chaines_ClientsServeurs_RS_Masculin.Texte();
    return eleve->InfoNaissance.Sexe ? RequetesVisu_Eleve_RS_F.Texte() : RequetesVisu_Eleve_RS_M.Texte();
}

#define ZV_INTERFACE_ADRESSE(AClasse, AAdresse)                                                                    \
    QString AClasse::Adresse1IndividuNumero([[maybe_unused]] uint32_t ANumero) { return AAdresse.Champ(&TypeAdresse::Adresse1); }   \
    QString AClasse::Adresse2IndividuNumero([[maybe_unused]] uint32_t ANumero) { return AAdresse.Champ(&TypeAdresse::Adresse2); }   \
    QString AClasse::Adresse3IndividuNumero([[maybe_unused]] uint32_t ANumero) { return AAdresse.Champ(&TypeAdresse::Adresse3); }   \
    QString AClasse::Adresse4IndividuNumero([[maybe_unused]] uint32_t ANumero) { return AAdresse.Champ(&TypeAdresse::Adresse4); }   \
    QString AClasse::CodePostalIndividuNumero([[maybe_unused]] uint32_t ANumero) { return AAdresse.Champ(&TypeAdresse::CodePostal); } \
    QString AClasse::VilleIndividuNumero([[maybe_unused]] uint32_t ANumero) { return AAdresse.Ville(); }                            \
    QString AClasse::ProvinceIndividuNumero([[maybe_unused]] uint32_t ANumero) { return AAdresse.Province(); }                      \
    QString AClasse::PaysIndividuNumero([[maybe_unused]] uint32_t ANumero) { return AAdresse.NomPays(); }

namespace requetesvisueleve {

template <class T, class Xi>
const TypeAdresse* AdresseDe(const Xi& ATable, uint32_t ANumero) {
    const T* article = ATable.Donnees(ANumero);
    return article ? &article->Adresse : nullptr;
}

} // namespace requetesvisueleve

QString TRequetesVisuEleve::CiviliteIndividuNumero(uint32_t ANumero) { return LibelleCiviliteEleve(ANumero); }
QString TRequetesVisuEleve::NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
    return LibelleEleveDeNumero(ANumero, AMode);
}
ZV_INTERFACE_ADRESSE(TRequetesVisuEleve,
                     (requetesvisueleve::TAdresseIndividu{requetesvisueleve::AdresseDe<TypeEleve>(*FXiEleve, ANumero),
                                                          FXiLieu, FXiProvince, FXiPays}))

// Guardians.

QString TRequetesVisuResponsable::NomSelonModeNomEtPrenom(const TypeResponsable& AResponsable,
                                                          TypeModeNomEtPrenom AMode) const {
    return zv::NomSelonModeNomEtPrenom(FXiCivilite->NomDeCivilite(AResponsable.NumeroCivilite), AResponsable.Nom,
                                       AResponsable.Prenoms, AMode, false);
}

QString TRequetesVisuResponsable::LibelleResponsableDeNumero(uint32_t AResponsable, TypeModeNomEtPrenom AMode) const {
    const TypeResponsable* responsable = FXiResponsable->Donnees(AResponsable);
    return responsable ? NomSelonModeNomEtPrenom(*responsable, AMode) : QString();
}

QString TRequetesVisuResponsable::LibelleCiviliteResponsable(uint32_t AResponsable) const {
    const TypeResponsable* responsable = FXiResponsable->Donnees(AResponsable);
    return responsable ? FXiCivilite->NomDeCivilite(responsable->NumeroCivilite) : QString();
}

QString TRequetesVisuResponsable::EmailResponsable(uint32_t AResponsable) const {
    const TypeResponsable* responsable = FXiResponsable->Donnees(AResponsable);
    return responsable ? responsable->EMail : QString();
}

QString TRequetesVisuResponsable::IdentifiantDeResponsable(uint32_t AResponsable) const {
    return LoginEnClair(FXiAuthentifiant->Donnees(FRequetesResponsable->AuthentifiantNetDuResponsable(AResponsable)));
}

QString TRequetesVisuResponsable::LoginCASResponsable(uint32_t AResponsable) const {
    return LoginEnClair(FXiAuthentifiant->Donnees(FRequetesResponsable->AuthentifiantCASDuResponsable(AResponsable)));
}

QString TRequetesVisuResponsable::MotDePasseResponsable(uint32_t AResponsable) const {
    return TexteMotDePasseAffiche(
        FXiAuthentifiant->Donnees(FRequetesResponsable->AuthentifiantNetDuResponsable(AResponsable)));
}

bool TRequetesVisuResponsable::MotDePasseMasque(uint32_t AResponsable) const {
    const TypeAuthentifiant* authentifiant =
        FXiAuthentifiant->Donnees(FRequetesResponsable->AuthentifiantNetDuResponsable(AResponsable));
    return authentifiant && authentifiant->MasquerMDP;
}

QString TRequetesVisuResponsable::LibelleEnfantsDuResponsable(uint32_t AResponsable, bool AAvecClasses) const {
    TCardinalDynArray enfants;
    FXiEleve->IndexIdentite()->TrierNumeros(FXiRelationEleveResponsable->ElevesDeResponsable(AResponsable).Items(),
                                            enfants, true);
    QString texte;
    for (uint32_t numero : enfants) {
        const TypeEleve* eleve = FXiEleve->Donnees(numero);
        if (!eleve)
            continue;
        QStringList classes;
        if (AAvecClasses)
            for (uint32_t classe : FXiRelationRessourceEleve->ClassesDeEleve(numero).Items())
                if (const TypeRessource* ressource = FXiRessource->Donnees(classe))
                    classes.append(Trim(ressource->Nom));
        const QString textesClasses = classes.join(QStringLiteral(", "));
        QString enfant = Trim(QString(eleve->Prenom + u' ' + eleve->Nom)) + u' ';
        if (!textesClasses.isEmpty())
            enfant += QStringLiteral(" (") + textesClasses + u')';
        if (!texte.isEmpty())
            texte += QStringLiteral(", ");
        texte += Trim(enfant);
    }
    return texte;
}

QString TRequetesVisuResponsable::NomCivilite(uint32_t ACivilite) const { return FXiCivilite->NomDeCivilite(ACivilite); }
QString TRequetesVisuResponsable::LibelleDeLieu(uint32_t ALieu) const { return FXiLieu->LibelleDeLieu(ALieu); }
QString TRequetesVisuResponsable::NomPays(uint32_t APays) const { return FXiPays->NomDePays(APays); }

QString TRequetesVisuResponsable::CiviliteIndividuNumero(uint32_t ANumero) { return LibelleCiviliteResponsable(ANumero); }
QString TRequetesVisuResponsable::NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
    return LibelleResponsableDeNumero(ANumero, AMode);
}
ZV_INTERFACE_ADRESSE(TRequetesVisuResponsable,
                     (requetesvisueleve::TAdresseIndividu{
                         requetesvisueleve::AdresseDe<TypeResponsable>(*FXiResponsable, ANumero), FXiLieu, FXiProvince,
                         FXiPays}))

// Staff.

namespace requetesvisueleve {

// The user a staff member stands for; none without a users base.
const TypeUtilisateur* UtilisateurLie(const TXiCopieUtilisateur& ACopies, uint32_t ACopie) {
    const TypeCopieUtilisateur* copie = ACopies.Donnees(ACopie);
    const TXiUtilisateur* utilisateurs = TableUtilisateursCourante();
    return copie && utilisateurs ? utilisateurs->Donnees(copie->NoOriginal) : nullptr;
}

} // namespace requetesvisueleve

QString TRequetesVisuPersonnel::NomSelonModeNomEtPrenom(const TypePersonnel& APersonnel,
                                                        TypeModeNomEtPrenom AMode) const {
    return zv::NomSelonModeNomEtPrenom(FXiCivilite->NomDeCivilite(APersonnel.NumeroCivilite), APersonnel.Nom,
                                       APersonnel.Prenoms, AMode, false);
}

QString TRequetesVisuPersonnel::NomUtilisateurSelonModeNomEtPrenom(uint32_t AUtilisateur,
                                                                   TypeModeNomEtPrenom AMode) const {
    const TXiUtilisateur* utilisateurs = TableUtilisateursCourante();
    const TypeUtilisateur* utilisateur = utilisateurs ? utilisateurs->Donnees(AUtilisateur) : nullptr;
    return utilisateur ? zv::NomSelonModeNomEtPrenom(utilisateur->Civilite, utilisateur->Nom, utilisateur->Prenom,
                                                     AMode, false)
                       : QString();
}

QString TRequetesVisuPersonnel::LibellePersonnelDeNumero(uint32_t APersonnel, TypeModeNomEtPrenom AMode) const {
    const TypePersonnel* personnel = FXiPersonnel->Donnees(APersonnel);
    if (!personnel)
        return {};
    if (personnel->NoTableExterne == 0)
        return NomSelonModeNomEtPrenom(*personnel, AMode);
    const TypeCopieUtilisateur* copie = FXiCopieUtilisateur->Donnees(personnel->NoTableExterne);
    return copie ? NomUtilisateurSelonModeNomEtPrenom(copie->NoOriginal, AMode) : QString();
}

QString TRequetesVisuPersonnel::LibelleCivilitePersonnel(uint32_t APersonnel) const {
    const TypePersonnel* personnel = FXiPersonnel->Donnees(APersonnel);
    if (!personnel)
        return {};
    if (personnel->NoTableExterne == 0)
        return FXiCivilite->NomDeCivilite(personnel->NumeroCivilite);
    const TypeUtilisateur* utilisateur =
        requetesvisueleve::UtilisateurLie(*FXiCopieUtilisateur, personnel->NoTableExterne);
    return utilisateur ? utilisateur->Civilite : QString();
}

QString TRequetesVisuPersonnel::CiviliteNomPrenomsPersonnel(uint32_t APersonnel) const {
    const TypePersonnel* personnel = FXiPersonnel->Donnees(APersonnel);
    if (!personnel)
        return {};
    return FXiCivilite->NomDeCivilite(personnel->NumeroCivilite) + u' ' + personnel->Nom + u' ' + personnel->Prenoms;
}

QString TRequetesVisuPersonnel::LibelleLogisticiensDeSalle(uint32_t ASalle) const {
    QList<const TypePersonnel*> logisticiens;
    for (uint32_t numero : FXiRelationLogisticienSalle->LogisticiensDeSalle(ASalle).Items())
        if (const TypePersonnel* personnel = FXiPersonnel->Donnees(numero))
            logisticiens.append(personnel);
    std::stable_sort(logisticiens.begin(), logisticiens.end(), [](const TypePersonnel* A, const TypePersonnel* B) {
        const int nom = QString::localeAwareCompare(A->Nom, B->Nom);
        return nom != 0 ? nom < 0 : QString::localeAwareCompare(A->Prenoms, B->Prenoms) < 0;
    });
    QStringList textes;
    for (const TypePersonnel* personnel : logisticiens)
        textes.append(personnel->Nom + u' ' + personnel->Prenoms);
    return textes.join(QStringLiteral(", "));
}

QString TRequetesVisuPersonnel::LoginPersonnel(uint32_t APersonnel) const {
    return LoginEnClair(FXiAuthentifiant->Donnees(FRequetesPersonnel->AuthentifiantNetDuPersonnel(APersonnel)));
}

QString TRequetesVisuPersonnel::LoginCASPersonnel(uint32_t APersonnel) const {
    return LoginEnClair(FXiAuthentifiant->Donnees(FRequetesPersonnel->AuthentifiantCASDuPersonnel(APersonnel)));
}

QString TRequetesVisuPersonnel::MotDePassePersonnel(uint32_t APersonnel) const {
    if (!FXiPersonnel->Existe(APersonnel))
        return {};
    return TexteMotDePasseAffiche(FXiAuthentifiant->Donnees(FRequetesPersonnel->AuthentifiantNetDuPersonnel(APersonnel)));
}

bool TRequetesVisuPersonnel::MotDePasseMasque(uint32_t APersonnel) const {
    const TypePersonnel* personnel = FXiPersonnel->Donnees(APersonnel);
    if (!personnel)
        return false;
    if (personnel->NoTableExterne != 0)
        return true;
    const TypeAuthentifiant* authentifiant =
        FXiAuthentifiant->Donnees(FRequetesPersonnel->AuthentifiantNetDuPersonnel(APersonnel));
    return authentifiant && authentifiant->MasquerMDP;
}

QString TRequetesVisuPersonnel::NomCivilite(uint32_t ACivilite) const { return FXiCivilite->NomDeCivilite(ACivilite); }

QString TRequetesVisuPersonnel::CiviliteIndividuNumero(uint32_t ANumero) { return LibelleCivilitePersonnel(ANumero); }
QString TRequetesVisuPersonnel::NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
    return LibellePersonnelDeNumero(ANumero, AMode);
}
ZV_INTERFACE_ADRESSE(TRequetesVisuPersonnel, (requetesvisueleve::TAdresseIndividu{nullptr, nullptr, nullptr, nullptr}))

#undef ZV_INTERFACE_ADRESSE

} // namespace zv
