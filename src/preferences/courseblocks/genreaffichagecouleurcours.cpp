#include "preferences/courseblocks/genreaffichagecouleurcours.h"

#include "foundation/text/chaineressource.h"

namespace zv {

ZV_CHAINE_RESSOURCE(Type_GenreAffichageCouleurCours_RS_DeLaMatiere, u"de la matière");
ZV_CHAINE_RESSOURCE(Type_GenreAffichageCouleurCours_RS_DuType, u"du type");
ZV_CHAINE_RESSOURCE(Type_GenreAffichageCouleurCours_RS_DeLaClasse, u"de la promotion");
ZV_CHAINE_RESSOURCE(Type_GenreAffichageCouleurCours_RS_DuSite, u"du site");

QString LibelleGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours AGenre) {
    switch (AGenre) {
    case TypeGenreAffichageCouleurCours::ACP_Matiere:
        return Type_GenreAffichageCouleurCours_RS_DeLaMatiere.Texte();
    case TypeGenreAffichageCouleurCours::ACP_Typologie:
        return Type_GenreAffichageCouleurCours_RS_DuType.Texte();
    case TypeGenreAffichageCouleurCours::ACP_Classe:
        return Type_GenreAffichageCouleurCours_RS_DeLaClasse.Texte();
    case TypeGenreAffichageCouleurCours::ACP_Site:
        return Type_GenreAffichageCouleurCours_RS_DuSite.Texte();
    }
    return {};
}

TypeGenreAffichageCouleurCours GenreAffichageCouleurCoursDepuisAvant10(TypeGenreAffichageCouleurCoursAvant_10_0_0 AGenre) {
    switch (AGenre) {
    case TypeGenreAffichageCouleurCoursAvant_10_0_0::ACP_Typologie_Avant_10_0_0:
        return TypeGenreAffichageCouleurCours::ACP_Typologie;
    case TypeGenreAffichageCouleurCoursAvant_10_0_0::ACP_Site_Avant_10_0_0:
        return TypeGenreAffichageCouleurCours::ACP_Site;
    default:
        return TypeGenreAffichageCouleurCours::ACP_Matiere;
    }
}

TypeGenreRessourceCouleurCours GenreRessourceCouleurCoursDeGenreRessourceEx(TypeGenreRessourceEx AGenre) {
    switch (AGenre) {
    case TypeGenreRessourceEx::GroupeEx:
        return TypeGenreRessourceCouleurCours::gracc_Groupe;
    case TypeGenreRessourceEx::ClasseEx:
    case TypeGenreRessourceEx::PartieEx:
    case TypeGenreRessourceEx::PartitionEx:
        return TypeGenreRessourceCouleurCours::gracc_Classe;
    case TypeGenreRessourceEx::SalleEx:
        return TypeGenreRessourceCouleurCours::gracc_Salle;
    case TypeGenreRessourceEx::EleveEx:
        return TypeGenreRessourceCouleurCours::gracc_Eleve;
    case TypeGenreRessourceEx::MatiereEx:
        return TypeGenreRessourceCouleurCours::gracc_Matiere;
    default:
        return TypeGenreRessourceCouleurCours::gracc_Professeur;
    }
}

TypeGenreRessourceEx GenreRessourceExDeGenreRessourceCouleurCours(TypeGenreRessourceCouleurCours AGenre) {
    switch (AGenre) {
    case TypeGenreRessourceCouleurCours::gracc_Groupe:
        return TypeGenreRessourceEx::GroupeEx;
    case TypeGenreRessourceCouleurCours::gracc_Classe:
        return TypeGenreRessourceEx::ClasseEx;
    case TypeGenreRessourceCouleurCours::gracc_Salle:
        return TypeGenreRessourceEx::SalleEx;
    case TypeGenreRessourceCouleurCours::gracc_Eleve:
        return TypeGenreRessourceEx::EleveEx;
    case TypeGenreRessourceCouleurCours::gracc_Matiere:
        return TypeGenreRessourceEx::MatiereEx;
    default:
        return TypeGenreRessourceEx::ProfesseurEx;
    }
}

TypeParametresCoursAAfficherRessourceLiee
EnsembleCoursAAfficherRessourceLieeDepuisAvant10(const TypeParametresCoursAAfficherRessourceLieeAvant10& AEnsemble) {
    TypeParametresCoursAAfficherRessourceLiee resultat;
    for (int i = 0; i <= int(TypeParametreCoursAAfficherRessourceLiee::carl_CoursAnnule); ++i)
        if (AEnsemble.Contient(TypeParametreCoursAAfficherRessourceLiee(i)))
            resultat.Inclure(TypeParametreCoursAAfficherRessourceLiee(i));
    return resultat;
}

} // namespace zv
