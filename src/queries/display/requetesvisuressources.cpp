#include "queries/display/requetesvisuressources.h"

#include "foundation/containers/ensemble.h"
#include "foundation/text/chaineressource.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/resources/ressources.h"
#include "model/resources/sites.h"
#include "queries/resources/requetesressources.h"
#include "records/indexes/indexcomparaison.h"

namespace zv {

TRequetesVisuRessources::TRequetesVisuRessources(TXiPartition* AXiPartition, TRequetesVisuGroupe* ARequetesVisuGroupe,
                                                 TRequetesVisuClasse* ARequetesVisuClasse,
                                                 TRequetesClasses* ARequetesClasses,
                                                 TRequetesRessources* ARequetesRessources,
                                                 TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                                 TXiSite* AXiSite, TXiRessource* AXiRessource,
                                                 TXiRelationRessources* AXiRelationRessources)
    : FXiPartition(AXiPartition), FRequetesVisuGroupe(ARequetesVisuGroupe), FRequetesVisuClasse(ARequetesVisuClasse),
      FRequetesClasses(ARequetesClasses), FRequetesRessources(ARequetesRessources),
      FXiRelationRessourcePartition(AXiRelationRessourcePartition), FXiSite(AXiSite), FXiRessource(AXiRessource),
      FXiRelationRessources(AXiRelationRessources) {}

TRequetesVisuGroupe::TRequetesVisuGroupe(TXiRessource* AXiRessource)
    : FXiRessource(AXiRessource) {}

TRequetesVisuClasse::TRequetesVisuClasse(TXiRessource* AXiRessource, TRequetesClasses* ARequetesClasses,
                                         TRequetesRessources* ARequetesRessources,
                                         TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                         TXiRelationRessources* AXiRelationRessources, TXiPartition* AXiPartition)
    : FXiRessource(AXiRessource), FRequetesClasses(ARequetesClasses), FRequetesRessources(ARequetesRessources),
      FXiRelationRessourcePartition(AXiRelationRessourcePartition), FXiRelationRessources(AXiRelationRessources),
      FXiPartition(AXiPartition) {}

TRequetesVisuProfesseur::TRequetesVisuProfesseur(TXiRessource* AXiRessource, TRequetesVisuClasse* ARequetesVisuClasse,
                                                 TRequetesVisuRessources* ARequetesVisuRessources,
                                                 TParametresConfiguration* AParametresConfiguration,
                                                 TRequetesProfesseurs* ARequetesProfesseurs,
                                                 TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                                                 TXiProvince* AXiProvince, TXiAuthentifiant* AXiAuthentifiant,
                                                 TXiRelationCoutProfesseur* AXiRelationCoutProfesseur,
                                                 TXiCoutHoraire* AXiCoutHoraire,
                                                 TXiStatutProfesseur* AXiStatutProfesseur, TXiPays* AXiPays,
                                                 TXiLieu* AXiLieu, TXiCivilite* AXiCivilite)
    : FXiRessource(AXiRessource), FRequetesVisuClasse(ARequetesVisuClasse),
      FRequetesVisuRessources(ARequetesVisuRessources), FParametresConfiguration(AParametresConfiguration),
      FRequetesProfesseurs(ARequetesProfesseurs), FXiAutorisationProfesseur(AXiAutorisationProfesseur),
      FXiProvince(AXiProvince), FXiAuthentifiant(AXiAuthentifiant),
      FXiRelationCoutProfesseur(AXiRelationCoutProfesseur), FXiCoutHoraire(AXiCoutHoraire),
      FXiStatutProfesseur(AXiStatutProfesseur), FXiPays(AXiPays), FXiLieu(AXiLieu), FXiCivilite(AXiCivilite) {}

TRequetesVisuSalle::TRequetesVisuSalle(TXiRessource* AXiRessource, TRequetesVisuRessources* ARequetesVisuRessources,
                                       TRequetesSalles* ARequetesSalles,
                                       TParametresConfiguration* AParametresConfiguration,
                                       TParametresSite* AParametresSite, TXiCoutHoraire* AXiCoutHoraire,
                                       TXiAuthentifiant* AXiAuthentifiant, TXiSite* AXiSite)
    : FXiRessource(AXiRessource), FRequetesVisuRessources(ARequetesVisuRessources), FRequetesSalles(ARequetesSalles),
      FParametresConfiguration(AParametresConfiguration), FParametresSite(AParametresSite),
      FXiCoutHoraire(AXiCoutHoraire), FXiAuthentifiant(AXiAuthentifiant), FXiSite(AXiSite) {}

TRequetesVisuSites::TRequetesVisuSites(TXiSite* AXiSite, TParametresTemps* AParametresTemps,
                                       TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                                       TRequetesCours* ARequetesCours, TRequetesSites* ARequetesSites,
                                       TXiRessource* AXiRessource, TXiTrajetSite* AXiTrajetSite)
    : FXiSite(AXiSite), FParametresTemps(AParametresTemps), FRequetesVisuParametresTemps(ARequetesVisuParametresTemps),
      FRequetesCours(ARequetesCours), FRequetesSites(ARequetesSites), FXiRessource(AXiRessource),
      FXiTrajetSite(AXiTrajetSite) {}

TRequetesVisuEleve::TRequetesVisuEleve(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps,
                                       TRequetesElevesCours* ARequetesElevesCours, TRequetesEleves* ARequetesEleves,
                                       TRequetesVisuGroupe* ARequetesVisuGroupe,
                                       TRequetesVisuClasse* ARequetesVisuClasse,
                                       TRequetesVisuRessources* ARequetesVisuRessources,
                                       TXiModaliteAdmission* AXiModaliteAdmission, TXiProvince* AXiProvince,
                                       TXiAuthentifiant* AXiAuthentifiant,
                                       TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                       TXiCopieUtilisateur* AXiCopieUtilisateur, TXiPays* AXiPays, TXiLieu* AXiLieu,
                                       TXiCivilite* AXiCivilite, TXiRelationRessourceEleve* AXiRelationRessourceEleve)
    : FXiEleve(AXiEleve), FParametresTemps(AParametresTemps), FRequetesElevesCours(ARequetesElevesCours),
      FRequetesEleves(ARequetesEleves), FRequetesVisuGroupe(ARequetesVisuGroupe),
      FRequetesVisuClasse(ARequetesVisuClasse), FRequetesVisuRessources(ARequetesVisuRessources),
      FXiModaliteAdmission(AXiModaliteAdmission), FXiProvince(AXiProvince), FXiAuthentifiant(AXiAuthentifiant),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur), FXiCopieUtilisateur(AXiCopieUtilisateur), FXiPays(AXiPays),
      FXiLieu(AXiLieu), FXiCivilite(AXiCivilite), FXiRelationRessourceEleve(AXiRelationRessourceEleve) {}

TRequetesVisuPersonnel::TRequetesVisuPersonnel(TXiPersonnel* AXiPersonnel, TRequetesPersonnel* ARequetesPersonnel,
                                               TXiCivilite* AXiCivilite, TXiAuthentifiant* AXiAuthentifiant,
                                               TXiCopieUtilisateur* AXiCopieUtilisateur,
                                               TXiRelationLogisticienSalle* AXiRelationLogisticienSalle)
    : FXiPersonnel(AXiPersonnel), FRequetesPersonnel(ARequetesPersonnel), FXiCivilite(AXiCivilite),
      FXiAuthentifiant(AXiAuthentifiant), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiRelationLogisticienSalle(AXiRelationLogisticienSalle) {}

TRequetesVisuResponsable::TRequetesVisuResponsable(TXiResponsable* AXiResponsable,
                                                   TRequetesResponsable* ARequetesResponsable, TXiProvince* AXiProvince,
                                                   TXiAuthentifiant* AXiAuthentifiant,
                                                   TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                                   TXiRelationEleveResponsable* AXiRelationEleveResponsable,
                                                   TXiEleve* AXiEleve, TXiRessource* AXiRessource, TXiPays* AXiPays,
                                                   TXiLieu* AXiLieu, TXiCivilite* AXiCivilite)
    : FXiResponsable(AXiResponsable), FRequetesResponsable(ARequetesResponsable), FXiProvince(AXiProvince),
      FXiAuthentifiant(AXiAuthentifiant), FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiRelationEleveResponsable(AXiRelationEleveResponsable), FXiEleve(AXiEleve), FXiRessource(AXiRessource),
      FXiPays(AXiPays), FXiLieu(AXiLieu), FXiCivilite(AXiCivilite) {}

// ---- Labels and sort records

namespace {

ZV_CHAINE_RESSOURCE(Chaines_ZV_RS_Options1, u"Options");
ZV_CHAINE_RESSOURCE(Chaines_ZV_RS_DeRessourceEtSesParties, u"et ses TD/options");

const QString cSeparateurTiret = QStringLiteral(" - ");

// The criteria of a promotion sort set: the last set bit of 4 to 7 for the TD groups, the last
// other one for the promotions.
void CriteresPromoEtTD(const TypeEnsembleChampsTri& ATri, TypeParamChampTri& ACriterePromo,
                       TypeParamChampTri& ACritereTD) {
    ACriterePromo = TypeParamChampTri::CT_Nom;
    ACritereTD = TypeParamChampTri::CT_NomTDOpt;
    for (int i = 0; i <= 15; ++i) {
        if (!ATri.Contient(TypeParamChampTri(i)))
            continue;
        if (i >= 4 && i <= 7)
            ACritereTD = TypeParamChampTri(i);
        else
            ACriterePromo = TypeParamChampTri(i);
    }
}

TCardinalDynArray NumerosDesArticles(const TypeArrayArticlesPourTri& AArticles) {
    TCardinalDynArray numeros;
    numeros.reserve(AArticles.size());
    for (const TypeArticlePourTri& article : AArticles)
        numeros.append(article.Numero);
    return numeros;
}

} // namespace

QString TRequetesVisuGroupe::LibelleGroupe(uint32_t AGroupe, const TypeParametresAffichage& AParams,
                                           const QString& ASeparateur) const {
    const TypeRessource* groupe = FXiRessource->Donnees(AGroupe);
    if (!groupe)
        return {};
    const bool crochets = !AvecParametre(AParams, TypeParametreAffichage::PAI_SansChevrons);
    QString texte;
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_Code) && !groupe->Code.isEmpty())
        texte = (crochets ? QStringLiteral("[") : QString()) + groupe->Code;
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_Nom) && !groupe->Nom.isEmpty()) {
        if (!texte.isEmpty())
            texte += ASeparateur + groupe->Nom;
        else
            texte = (crochets ? QStringLiteral("[") : QString()) + groupe->Nom;
    }
    if (crochets && !texte.isEmpty())
        texte += u']';
    if (texte.isEmpty() && !AvecParametre(AParams, TypeParametreAffichage::PAI_SansValeurParDefaut))
        texte = groupe->Nom;
    return texte;
}

QString TRequetesVisuGroupe::LibelleListeGroupes(const TCardinalDynArray& AGroupes,
                                                 const TypeParametresAffichage& AParams,
                                                 const TypeEnsembleChampsTri& ATri, const QString& ASeparateur) const {
    TypeListeString libelles;
    for (uint32_t groupe : TrierGroupes(AGroupes, ATri))
        libelles.Append(LibelleGroupe(groupe, AParams, ASeparateur));
    return libelles.JoindreAvecVirgules();
}

TCardinalDynArray TRequetesVisuGroupe::TrierGroupes(const TCardinalDynArray& AGroupes,
                                                    const TypeEnsembleChampsTri& ATri) const {
    TIndexComparaison_* index = ATri.Contient(TypeParamChampTri::CT_Code) ? FXiRessource->IndexGenreCodeNom()
                                                                          : FXiRessource->IndexGenreNomCode();
    TCardinalDynArray tries;
    index->TrierNumeros(AGroupes, tries, false);
    return tries;
}

QString TRequetesVisuClasse::LibelleEtCouleursClasse(uint32_t ARessource, const TypeParametresAffichage& AParams,
                                                     TColor& ACouleurPromo, TColor& ACouleurTD,
                                                     const QString& ASeparateur) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource)
        return {};
    QString texte;
    if (ressource->Genre == TypeGenreRessource::TD || ressource->Genre == TypeGenreRessource::Option) {
        const TypePartition* partition =
            FXiPartition->Donnees(FXiRelationRessourcePartition->PartitionDeRessource(ARessource));
        const uint32_t promo = partition ? partition->NumeroClasse : 0;
        if (AvecParametre(AParams, TypeParametreAffichage::PAI_Diplome))
            texte = u'<' + LibelleEtCouleursClasse(promo, AParams, ACouleurPromo, ACouleurTD, ASeparateur) +
                    QStringLiteral("> ");
        if (AvecParametre(AParams, TypeParametreAffichage::PAI_Partition)) {
            const QString nom = partition ? partition->Nom : QString();
            texte += u'<' + (nom.isEmpty() ? Chaines_ZV_RS_Options1.Texte() : nom) + QStringLiteral("> ");
        }
        const bool marque = !AvecParametre(AParams, TypeParametreAffichage::PAI_SansChevrons) && texte.isEmpty();
        const QString chevrons = QStringLiteral("<>");
        QString partie;
        if (AvecParametre(AParams, TypeParametreAffichage::PAI_CodeTDOpt) && !ressource->Code.isEmpty())
            partie = (marque ? chevrons : QString()) + ressource->Code;
        const auto ajouter = [&](const QString& AValeur) {
            if (!partie.isEmpty())
                partie += ASeparateur;
            else if (marque)
                partie += chevrons;
            partie += AValeur;
        };
        if (AvecParametre(AParams, TypeParametreAffichage::PAI_NomTDOpt) && !ressource->Nom.isEmpty())
            ajouter(ressource->Nom);
        if (AvecParametre(AParams, TypeParametreAffichage::PAI_LibelleLongTDOpt) && !ressource->LibelleLong.isEmpty())
            ajouter(ressource->LibelleLong);
        if (partie.isEmpty())
            texte += (marque ? chevrons : QString()) + ressource->Nom;
        else
            texte += partie;
        ACouleurTD = TColor(ressource->Couleur);
        if (const TypeRessource* classe = FXiRessource->Donnees(promo))
            ACouleurPromo = TColor(classe->Couleur);
    } else if (ressource->Genre == TypeGenreRessource::Classe) {
        if (AvecParametre(AParams, TypeParametreAffichage::PAI_CodeDiplome) && !ressource->Code.isEmpty())
            texte = ressource->Code;
        // Always " - " here, whatever the separator.
        if (AvecParametre(AParams, TypeParametreAffichage::PAI_NomDiplome))
            texte = texte.isEmpty() ? ressource->Nom : texte + cSeparateurTiret + ressource->Nom;
        if (AvecParametre(AParams, TypeParametreAffichage::PAI_LibelleLongDiplome) && !ressource->LibelleLong.isEmpty())
            texte = texte.isEmpty() ? ressource->LibelleLong : texte + ASeparateur + ressource->LibelleLong;
        ACouleurPromo = TColor(ressource->Couleur);
    }
    if (texte.isEmpty() && !AvecParametre(AParams, TypeParametreAffichage::PAI_SansValeurParDefaut))
        texte = ressource->Nom;
    return texte;
}

QString TRequetesVisuClasse::LibelleClasse(uint32_t ARessource, const TypeParametresAffichage& AParams,
                                           const QString& ASeparateur) const {
    TColor couleurPromo = 0;
    TColor couleurTD = 0;
    return LibelleEtCouleursClasse(ARessource, AParams, couleurPromo, couleurTD, ASeparateur);
}

QString TRequetesVisuClasse::LibelleListeClasses(const TCardinalDynArray& ARessources,
                                                 const TypeParametresAffichage& AParams,
                                                 const TypeEnsembleChampsTri& ATri, uint8_t,
                                                 const QString& ASeparateur) const {
    TypeListeString libelles;
    for (uint32_t ressource : TrierClasses(ARessources, ATri))
        libelles.Append(LibelleClasse(ressource, AParams, ASeparateur));
    return libelles.JoindreAvecVirgules();
}

TCardinalDynArray TRequetesVisuClasse::TrierClasses(const TCardinalDynArray& ARessources,
                                                    const TypeEnsembleChampsTri& ATri) const {
    TypeParamChampTri criterePromo;
    TypeParamChampTri critereTD;
    CriteresPromoEtTD(ATri, criterePromo, critereTD);
    TypeArrayArticlesPourTri articles;
    articles.reserve(ARessources.size());
    for (uint32_t ressource : ARessources) {
        // Absent resources drop out.
        if (!FXiRessource->Existe(ressource))
            continue;
        TypeArticlePourTri article;
        ArticlePourTriClasse(ressource, article);
        articles.append(std::move(article));
    }
    TrierArticlesPourTri(articles, TComparerGroupePromoTDOpt(TypeParamChampTri::CT_Nom, criterePromo, critereTD));
    return NumerosDesArticles(articles);
}

void TRequetesVisuClasse::ArticlePourTriClasse(uint32_t ARessource, TypeArticlePourTri& AArticle) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource)
        return;
    ViderArticlePourTri(AArticle);
    AArticle.Genre = TypeCategorieRessource::CR_Diplomes;
    AArticle.Numero = ARessource;
    const auto depuisPromo = [&AArticle](const TypeRessource& APromo, uint32_t ANumero) {
        AArticle.Nom = APromo.Nom;
        AArticle.Code = APromo.Code;
        AArticle.Couleur = TColor(APromo.Couleur);
        AArticle.LibelleLong = APromo.LibelleLong;
        AArticle.NumeroPromotion = ANumero;
    };
    if (ressource->Genre == TypeGenreRessource::Classe) {
        depuisPromo(*ressource, ARessource);
        return;
    }
    AArticle.Partition = NomPartitionPourTri(ARessource);
    AArticle.CouleurTDOption = TColor(ressource->Couleur);
    AArticle.CodeTDOption = ressource->Code;
    AArticle.NomTDOption = ressource->Nom;
    AArticle.LibelleLongTDOption = ressource->LibelleLong;
    const uint32_t promo = FXiRelationRessourcePartition->ClasseDeRelation(ARessource);
    if (const TypeRessource* classe = FXiRessource->Donnees(promo))
        depuisPromo(*classe, promo);
}

QString TRequetesVisuClasse::NomPartitionPourTri(uint32_t ARessource) const {
    const TypePartition* partition =
        FXiPartition->Donnees(FXiRelationRessourcePartition->PartitionDeRessource(ARessource));
    if (!partition)
        return {};
    return partition->Nom.isEmpty() ? QString(43, u'z') : partition->Nom;
}

QString TRequetesVisuRessources::NomRessource(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    return ressource ? ressource->Nom : QString();
}

QString TRequetesVisuRessources::CodeRessource(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    return ressource ? ressource->Code : QString();
}

QString TRequetesVisuRessources::LibelleLongRessource(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    return ressource ? ressource->LibelleLong : QString();
}

QString TRequetesVisuRessources::NomSiteDeSalle(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource || ressource->Genre != TypeGenreRessource::Salle)
        return {};
    const TypeSite* site = FXiSite->Donnees(ressource->NumeroSite);
    return site ? site->Nom : QString();
}

bool TRequetesVisuRessources::RessourceEstExtraite(uint32_t ARessource, bool AParPartitions,
                                                   const TCardinalDynArray& APartitions) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource || ressource->Genre == TypeGenreRessource::TD || ressource->Genre == TypeGenreRessource::Option)
        return false;
    if (ressource->Genre == TypeGenreRessource::Classe && AParPartitions) {
        for (uint32_t partition : FXiPartition->PartitionsDeClasse(ARessource))
            if (APartitions.contains(partition))
                return true;
        return false;
    }
    const TCardinalDynArray sousRessources =
        FRequetesRessources->RessourcesDesRelations(FRequetesRessources->RelationsVersSousRessources(ARessource));
    for (uint32_t sousRessource : sousRessources) {
        if (!FXiRessource->Existe(sousRessource))
            continue;
        const TypeRelationRessources* relation =
            FXiRelationRessources->Donnees(FRequetesRessources->RelationEntreRessources(ARessource, sousRessource));
        if (relation && relation->EstExtrait)
            return true;
    }
    return false;
}

void TRequetesVisuRessources::TextesPourTriRessource(uint32_t ARessource, TypeParamChampTri ACritere,
                                                     TColor& ACouleur, QString& APremier, QString& ASecond) const {
    ACouleur = 0;
    APremier.clear();
    ASecond.clear();
    const TypeRessource* r = FXiRessource->Donnees(ARessource);
    if (!r || ACritere > TypeParamChampTri::CT_Site)
        return;
    const QString deuxBlancs = QStringLiteral("  ");
    switch (ACritere) {
    case TypeParamChampTri::CT_Couleur:
    case TypeParamChampTri::CT_CouleurTDOpt:
        ACouleur = TColor(r->Couleur);
        APremier = r->Nom + deuxBlancs + r->Prenom;
        ASecond = r->Code;
        break;
    case TypeParamChampTri::CT_Code:
    case TypeParamChampTri::CT_CodeTDOpt:
        APremier = r->Code;
        ASecond = r->Nom + deuxBlancs + r->Prenom;
        break;
    case TypeParamChampTri::CT_Nom:
    case TypeParamChampTri::CT_NomTDOpt:
        APremier = r->Nom + deuxBlancs + r->Prenom;
        ASecond = r->Code;
        break;
    case TypeParamChampTri::CT_LibelleLong:
    case TypeParamChampTri::CT_LibelleLongTDOpt:
        APremier = r->LibelleLong;
        ASecond = r->Nom + deuxBlancs + r->Code;
        break;
    default:
        APremier = NomSiteDeSalle(ARessource);
        ASecond = r->Nom + deuxBlancs + r->Code;
        break;
    }
}

TypeNomEtCouleurPromo TRequetesVisuRessources::NomEtCouleurPromo(uint32_t ARessource,
                                                                 const TypeParametresAffichage& AParamsPromo,
                                                                 const TypeParametresAffichage& AParamsGroupe) const {
    TypeNomEtCouleurPromo resultat;
    resultat.GenreRessource = FXiRessource->GenreDeRessource(ARessource);
    TColor inutile = 0;
    switch (resultat.GenreRessource) {
    case TypeGenreRessource::Groupe: {
        TypeParametresAffichage params = AParamsGroupe;
        params.Inclure(TypeParametreAffichage::PAI_SansChevrons);
        resultat.NomClasseOuGroupe = FRequetesVisuGroupe->LibelleGroupe(ARessource, params, cSeparateurTiret);
        resultat.CouleurPromo = TColor(FRequetesRessources->CouleurDeRessource(ARessource));
        break;
    }
    case TypeGenreRessource::Classe:
        resultat.NomClasseOuGroupe = FRequetesVisuClasse->LibelleEtCouleursClasse(
            ARessource, AParamsPromo, resultat.CouleurPromo, inutile, cSeparateurTiret);
        break;
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: {
        TypeParametresAffichage params = AParamsPromo;
        const TypePartition* partition =
            FXiPartition->Donnees(FXiRelationRessourcePartition->PartitionDeRessource(ARessource));
        if (AvecParametre(params, TypeParametreAffichage::PAI_Diplome)) {
            const uint32_t promo = partition ? partition->NumeroClasse : 0;
            resultat.NomClasseOuGroupe = FRequetesVisuClasse->LibelleEtCouleursClasse(
                promo, params, resultat.CouleurPromo, inutile, cSeparateurTiret);
            params.Exclure(TypeParametreAffichage::PAI_Diplome);
            params.Inclure(TypeParametreAffichage::PAI_SansChevrons);
        }
        if (AvecParametre(params, TypeParametreAffichage::PAI_Partition)) {
            params.Exclure(TypeParametreAffichage::PAI_Partition);
            const QString nom = partition ? partition->Nom : QString();
            resultat.NomPartition = u'<' + (nom.isEmpty() ? Chaines_ZV_RS_Options1.Texte() : nom) + QStringLiteral("> ");
        }
        resultat.NomTDOption = FRequetesVisuClasse->LibelleEtCouleursClasse(
            ARessource, params, resultat.CouleurPromo, resultat.CouleurTD, cSeparateurTiret);
        break;
    }
    default:
        break;
    }
    return resultat;
}

TypeArrayOfNomEtCouleurPromo TRequetesVisuRessources::ListeNomEtCouleurPromoAvecMarques(
    const TypeParametresAffichage& AParamsGroupe, const TypeParametresAffichage& AParamsPromo,
    const TCardinalDynArray& ARessources, bool ATrierAvant, const TypeEnsembleChampsTri& ATriGroupe,
    const TypeEnsembleChampsTri& ATriPromo, const TCardinalDynArray& ARessourcesMarquees) const {
    const TCardinalDynArray ressources = ATrierAvant ? TrierRessources(ARessources, ATriGroupe, ATriPromo) : ARessources;
    TypeArrayOfNomEtCouleurPromo resultat;
    resultat.reserve(ressources.size());
    for (uint32_t ressource : ressources) {
        if (ressource == 0)
            continue;
        TypeNomEtCouleurPromo element = NomEtCouleurPromo(ressource, AParamsPromo, AParamsGroupe);
        if (ARessourcesMarquees.contains(ressource))
            element.NomClasseOuGroupe += u' ' + Chaines_ZV_RS_DeRessourceEtSesParties.Texte();
        resultat.append(std::move(element));
    }
    return resultat;
}

QString TRequetesVisuRessources::LibelleListeClassesEtGroupes(const TypeParametresAffichage& AParamsGroupe,
                                                              const TypeParametresAffichage& AParamsPromo,
                                                              const TCardinalDynArray& ARessources, bool ATrierAvant,
                                                              const TypeEnsembleChampsTri& ATriGroupe,
                                                              const TypeEnsembleChampsTri& ATriPromo) const {
    const TCardinalDynArray ressources = ATrierAvant ? TrierRessources(ARessources, ATriGroupe, ATriPromo) : ARessources;
    TypeListeString libelles;
    for (uint32_t ressource : ressources) {
        if (!FXiRessource->Existe(ressource))
            continue;
        if (FXiRessource->GenreDeRessource(ressource) == TypeGenreRessource::Groupe)
            libelles.Append(FRequetesVisuGroupe->LibelleGroupe(ressource, AParamsGroupe, cSeparateurTiret));
        else
            libelles.Append(FRequetesVisuClasse->LibelleClasse(ressource, AParamsPromo, cSeparateurTiret));
    }
    return libelles.JoindreAvecVirgules();
}

TCardinalDynArray TRequetesVisuRessources::TrierRessources(const TCardinalDynArray& ARessources,
                                                           const TypeEnsembleChampsTri& ATriGroupe,
                                                           const TypeEnsembleChampsTri& ATriPromo) const {
    TypeEnsembleCardinal groupes;
    TypeEnsembleCardinal promos;
    for (uint32_t ressource : ARessources) {
        const TypeRessource* r = FXiRessource->Donnees(ressource);
        if (!r)
            continue;
        if (r->Genre == TypeGenreRessource::Groupe)
            groupes.Add(ressource);
        else if (r->Genre == TypeGenreRessource::Classe || r->Genre == TypeGenreRessource::TD ||
                 r->Genre == TypeGenreRessource::Option)
            promos.Add(ressource);
    }
    TCardinalDynArray resultat = FRequetesVisuGroupe->TrierGroupes(groupes.Items(), ATriGroupe);
    resultat.append(FRequetesVisuClasse->TrierClasses(promos.Items(), ATriPromo));
    return resultat;
}

void TRequetesVisuRessources::ArticlePourTriRessource(uint32_t ARessource, TypeArticlePourTri& AArticle) const {
    ViderArticlePourTri(AArticle);
    const TypeRessource* r = FXiRessource->Donnees(ARessource);
    if (!r)
        return;
    AArticle.Numero = ARessource;
    const auto nomSite = [this](uint32_t ASite) {
        const TypeSite* site = FXiSite->Donnees(ASite);
        return site ? site->Nom : QString();
    };
    switch (r->Genre) {
    case TypeGenreRessource::Salle: {
        AArticle.Genre = TypeCategorieRessource::CR_Salles;
        const uint32_t mere = FRequetesRessources->RessourceMere(ARessource);
        const TypeRessource* groupe = mere != ARessource ? FXiRessource->Donnees(mere) : nullptr;
        if (groupe) {
            AArticle.NomSalleDuGroupe = r->Nom;
            AArticle.CodeSalleDuGroupe = r->Code;
            AArticle.LibelleLongSalleDuGroupe = r->LibelleLong;
            AArticle.SiteSalleDuGroupe = nomSite(r->NumeroSite);
            r = groupe;
        }
        AArticle.Nom = r->Nom;
        AArticle.Code = r->Code;
        AArticle.LibelleLong = r->LibelleLong;
        AArticle.Site = nomSite(r->NumeroSite);
        break;
    }
    case TypeGenreRessource::Professeur:
        AArticle.Genre = TypeCategorieRessource::CR_Enseignants;
        AArticle.Nom = r->Nom;
        AArticle.Code = r->Code;
        AArticle.Prenom = r->Prenom;
        break;
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
        AArticle.Genre = r->Genre == TypeGenreRessource::Groupe ? TypeCategorieRessource::CR_Regroupements
                                                                 : TypeCategorieRessource::CR_Diplomes;
        if (r->Genre == TypeGenreRessource::Classe)
            AArticle.NumeroPromotion = ARessource;
        AArticle.Nom = r->Nom;
        AArticle.Code = r->Code;
        AArticle.Prenom = r->Prenom;
        AArticle.Couleur = TColor(r->Couleur);
        AArticle.LibelleLong = r->LibelleLong;
        break;
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: {
        AArticle.Genre = TypeCategorieRessource::CR_Diplomes;
        AArticle.CouleurTDOption = TColor(r->Couleur);
        AArticle.CodeTDOption = r->Code;
        AArticle.NomTDOption = r->Nom;
        AArticle.LibelleLongTDOption = r->LibelleLong;
        if (r->Genre == TypeGenreRessource::Option) {
            AArticle.Partition = QString(30, u'z');
        } else if (const TypePartition* partition =
                       FXiPartition->Donnees(FXiRelationRessourcePartition->PartitionDeRessource(ARessource))) {
            AArticle.Partition = partition->Nom;
        }
        const uint32_t promo = FXiRelationRessourcePartition->ClasseDeRelation(ARessource);
        if (const TypeRessource* classe = FXiRessource->Donnees(promo)) {
            AArticle.Nom = classe->Nom;
            AArticle.NumeroPromotion = promo;
            AArticle.Couleur = TColor(classe->Couleur);
            AArticle.Code = classe->Code;
            AArticle.LibelleLong = classe->LibelleLong;
        }
        break;
    }
    default:
        break;
    }
}

TypeArrayArticlesPourTri TRequetesVisuRessources::TrierRessourcesGroupePromoTDOpt(
    const TCardinalDynArray& ARessources, const TypeEnsembleChampsTri& ATriGroupe,
    const TypeEnsembleChampsTri& ATriPromo) const {
    TypeParamChampTri critereTD = TypeParamChampTri::CT_NomTDOpt;
    TypeParamChampTri criterePromo = TypeParamChampTri::CT_Nom;
    TypeParamChampTri critereGroupe = TypeParamChampTri::CT_Nom;
    for (int i = 0; i <= 15; ++i) {
        if (ATriPromo.Contient(TypeParamChampTri(i)))
            (i >= 4 ? critereTD : criterePromo) = TypeParamChampTri(i);
        if (ATriGroupe.Contient(TypeParamChampTri(i)))
            critereGroupe = TypeParamChampTri(i);
    }
    TypeArrayArticlesPourTri articles(ARessources.size());
    for (qsizetype i = 0; i < ARessources.size(); ++i)
        ArticlePourTriRessource(ARessources.at(i), articles[i]);
    TrierArticlesPourTri(articles, TComparerGroupePromoTDOpt(critereGroupe, criterePromo, critereTD));
    return articles;
}

} // namespace zv
