#include "preferences/user/parametresaffichageressources.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/serialisation.h"
#include "model/parameters/parametresplacement.h"
#include "records/properties/proprietes.h"
#include "records/properties/sauvegardeurtlv.h"

#include <initializer_list>

namespace zv {

namespace parametresaffichageressources {

using C = TypeCategorieRessource;
using G = TypeGenreAffichage;
using P = TypeParametreAffichage;
using T = TypeParamChampTri;

size_t Indice(C ACategorie, G AGenre) {
    return size_t(ACategorie) * cNombreGenresAffichage + size_t(AGenre);
}

TypeParametresAffichage ChampsEntre(P APremier, P ADernier) {
    TypeParametresAffichage champs;
    for (int p = int(APremier); p <= int(ADernier); ++p)
        champs.Inclure(P(p));
    return champs;
}

bool ContientUnDe(const TypeParametresAffichage& AValeur, std::initializer_list<P> AChamps) {
    for (const P champ : AChamps)
        if (AValeur.Contient(champ))
            return true;
    return false;
}

int NombreChampsTri(const TypeEnsembleChampsTri& AValeur) {
    int nombre = 0;
    for (int t = 0; t <= int(T::CT_Identifiant); ++t)
        nombre += AValeur.Contient(T(t)) ? 1 : 0;
    return nombre;
}

// The display field a sort field needs in the category's display entry; the sort field itself when
// it needs none.
bool ChampTriAffiche(C ACategorie, T AChamp, const TypeParametresAffichage& AAffichage) {
    const auto exige = [&](P AChampAffiche) { return AAffichage.Contient(AChampAffiche); };
    switch (ACategorie) {
    case C::CR_Etudiants:
        return true;
    case C::CR_Diplomes:
        switch (AChamp) {
        case T::CT_Couleur: return exige(P::PAI_CouleurDiplome);
        case T::CT_Nom: return exige(P::PAI_NomDiplome);
        case T::CT_Code: return exige(P::PAI_CodeDiplome);
        case T::CT_LibelleLong: return exige(P::PAI_LibelleLongDiplome);
        case T::CT_CouleurTDOpt: return exige(P::PAI_CouleurTDOpt);
        case T::CT_NomTDOpt: return exige(P::PAI_NomTDOpt);
        case T::CT_CodeTDOpt: return exige(P::PAI_CodeTDOpt);
        case T::CT_LibelleLongTDOpt: return exige(P::PAI_LibelleLongTDOpt);
        default: return true;
        }
    case C::CR_Matieres:
    case C::CR_Salles:
        if (AChamp == T::CT_LibelleLong)
            return exige(P::PAI_LibelleLong);
        if (AChamp == T::CT_Site)
            return exige(P::PAI_Site);
        [[fallthrough]];
    default:
        if (AChamp == T::CT_Nom)
            return exige(P::PAI_Nom);
        if (AChamp == T::CT_Code)
            return exige(P::PAI_Code);
        return true;
    }
}

// The first field of AOrdre whose display field AAffichage shows, else the last of AOrdre.
T PremierChampAffiche(const TypeParametresAffichage& AAffichage, std::initializer_list<std::pair<T, P>> AOrdre) {
    T champ = T::CT_Nom;
    for (const auto& [tri, affiche] : AOrdre) {
        champ = tri;
        if (AAffichage.Contient(affiche))
            break;
    }
    return champ;
}

QString NomPropriete(C ACategorie, G AGenre, const QString& AChamp) {
    return NomValeurEnumeration(*TypeInfo<C>(), int64_t(ACategorie)) + QLatin1Char('.') +
           NomValeurEnumeration(*TypeInfo<G>(), int64_t(AGenre)) + QLatin1Char('.') + AChamp;
}

// Reads one bag at the formatter's stream position and hands each entry its Booleans; false when
// the bag does not read or holds a field of another kind.
template <class E, class Ensemble, class FonctionEntree>
bool LireTable(IFormatter* AFormatter, E ADernier, FonctionEntree AEntree) {
    try {
        TProprietes proprietes;
        TSauvegardeurTLV::LireTLV(proprietes, AFormatter->GetFlux());
        for (int c = 0; c < cNombreCategoriesRessource; ++c)
            for (int g = 0; g < cNombreGenresAffichage; ++g) {
                Ensemble entree;
                for (int champ = 0; champ <= int(ADernier); ++champ) {
                    const QString nom = NomPropriete(C(c), G(g), NomValeurEnumeration(*TypeInfo<E>(), champ));
                    if (proprietes.Get(nom, false))
                        entree.Inclure(E(champ));
                }
                AEntree(C(c), G(g), entree);
            }
        return true;
    } catch (const Exception&) {
        return false;
    }
}

template <class E, class Ensemble, size_t N>
void EcrireTable(IFormatter* AFormatter, E ADernier, const std::array<Ensemble, N>& AValeurs) {
    TProprietes proprietes;
    for (int c = 0; c < cNombreCategoriesRessource; ++c)
        for (int g = 0; g < cNombreGenresAffichage; ++g)
            for (int champ = 0; champ <= int(ADernier); ++champ)
                proprietes.Ajouter(NomPropriete(C(c), G(g), NomValeurEnumeration(*TypeInfo<E>(), champ)),
                                   AValeurs[Indice(C(c), G(g))].Contient(E(champ)));
    TSauvegardeurTLV::EcrireTLV(&proprietes, AFormatter->GetFlux());
}

} // namespace parametresaffichageressources

// ---- Display table.

TTableParametresAffichage::TTableParametresAffichage() {
    using namespace parametresaffichageressources;
    Initialiser();
}

bool TTableParametresAffichage::GenreAutorise(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre) {
    using namespace parametresaffichageressources;
    switch (ACategorie) {
    case C::CR_Etudiants:
    case C::CR_Cursus:
    case C::CR_Modules:
    case C::CR_Entreprises:
        return AGenre == G::GA_Liste;
    default:
        return true;
    }
}

TypeParametresAffichage TTableParametresAffichage::ParametresAffichageAutorises(TypeCategorieRessource ACategorie) {
    using namespace parametresaffichageressources;
    switch (ACategorie) {
    case C::CR_Matieres: return {P::PAI_Couleur, P::PAI_Code, P::PAI_LibelleLong, P::PAI_Nom};
    case C::CR_Enseignants:
        return {P::PAI_Civilite,          P::PAI_Code,          P::PAI_Nom,        P::PAI_Prenom,
                P::PAI_InitialeDuPrenom, P::PAI_PrenomComplet, P::PAI_EnMajuscule};
    case C::CR_Diplomes: return ChampsEntre(P::PAI_Partition, P::PAI_LibelleLongDiplome).Inclure(P::PAI_SansChevrons);
    case C::CR_Etudiants:
        return {P::PAI_Civilite,       P::PAI_Nom,         P::PAI_Prenom,          P::PAI_InitialeDuPrenom,
                P::PAI_PrenomComplet, P::PAI_EnMajuscule, P::PAI_NumeroNational, P::PAI_Identifiant};
    case C::CR_Regroupements: return {P::PAI_Couleur, P::PAI_Code, P::PAI_Nom, P::PAI_SansChevrons};
    case C::CR_Salles: return {P::PAI_Code, P::PAI_LibelleLong, P::PAI_Nom, P::PAI_Site};
    case C::CR_Cursus:
    case C::CR_Modules: return {P::PAI_Code, P::PAI_Nom};
    case C::CR_Entreprises:
        return {P::PAI_Nom, P::PAI_Ville, P::PAI_Adresse1, P::PAI_CodePostal, P::PAI_Activite, P::PAI_Telephone};
    }
    return {};
}

TypeParametresAffichage TTableParametresAffichage::ParametresAffichageRequis(TypeCategorieRessource ACategorie) {
    using namespace parametresaffichageressources;
    switch (ACategorie) {
    case C::CR_Matieres:
    case C::CR_Salles: return ParametresAffichageAutorises(ACategorie);
    case C::CR_Enseignants:
    case C::CR_Cursus:
    case C::CR_Modules: return {P::PAI_Code, P::PAI_Nom};
    case C::CR_Diplomes: return ChampsEntre(P::PAI_Partition, P::PAI_LibelleLongDiplome);
    case C::CR_Etudiants: return {P::PAI_Nom, P::PAI_NumeroNational, P::PAI_Identifiant};
    case C::CR_Regroupements: return {P::PAI_Couleur, P::PAI_Code, P::PAI_Nom};
    case C::CR_Entreprises: return {P::PAI_Nom};
    }
    return {};
}

bool TTableParametresAffichage::ParametresAffichageValides(TypeCategorieRessource ACategorie,
                                                           TypeGenreAffichage AGenre,
                                                           const TypeParametresAffichage& AValeur) {
    using namespace parametresaffichageressources;
    return GenreAutorise(ACategorie, AGenre) && (AValeur - ParametresAffichageAutorises(ACategorie)).EstVide() &&
           !(AValeur & ParametresAffichageRequis(ACategorie)).EstVide();
}

void TTableParametresAffichage::Initialiser() {
    using namespace parametresaffichageressources;
    FModifie = false;
    FValeurs.fill({});
    for (int c = 0; c < cNombreCategoriesRessource; ++c)
        for (int g = 0; g < cNombreGenresAffichage; ++g)
            ValiderParametresAffichage(C(c), G(g));
}

TypeParametresAffichage TTableParametresAffichage::LireValeurTableauParGenre(TypeCategorieRessource ACategorie,
                                                                             TypeGenreAffichage AGenre) const {
    using namespace parametresaffichageressources;
    return FValeurs.at(Indice(ACategorie, AGenre));
}

bool TTableParametresAffichage::ModifierParametresAffichage(TypeCategorieRessource ACategorie,
                                                            TypeGenreAffichage AGenre,
                                                            const TypeParametresAffichage& AValeur) {
    using namespace parametresaffichageressources;
    TypeParametresAffichage& entree = FValeurs.at(Indice(ACategorie, AGenre));
    if (!(AValeur == entree))
        FModifie = true;
    const bool valide = ParametresAffichageValides(ACategorie, AGenre, AValeur);
    if (valide)
        entree = AValeur;
    return valide;
}

bool TTableParametresAffichage::ValiderParametresAffichage(TypeCategorieRessource ACategorie,
                                                           TypeGenreAffichage AGenre) {
    using namespace parametresaffichageressources;
    if (!GenreAutorise(ACategorie, AGenre))
        return true;
    TypeParametresAffichage v = LireValeurTableauParGenre(ACategorie, AGenre);
    const bool invalide = !ParametresAffichageValides(ACategorie, AGenre, v);
    switch (ACategorie) {
    case C::CR_Matieres:
    case C::CR_Entreprises:
        if (v.EstVide() || invalide)
            v = {P::PAI_Nom};
        break;
    case C::CR_Enseignants:
        if (!ContientUnDe(v, {P::PAI_Code, P::PAI_Nom, P::PAI_Prenom}) || invalide)
            v = {P::PAI_Civilite, P::PAI_Nom, P::PAI_Prenom, P::PAI_PrenomComplet};
        break;
    case C::CR_Diplomes:
        if (v.EstVide() || invalide) {
            v = {P::PAI_Diplome, P::PAI_NomTDOpt, P::PAI_NomDiplome};
        } else {
            if (!ContientUnDe(v, {P::PAI_CouleurTDOpt, P::PAI_CodeTDOpt, P::PAI_NomTDOpt, P::PAI_LibelleLongTDOpt}))
                v.Inclure(P::PAI_NomTDOpt);
            if (!ContientUnDe(v, {P::PAI_CouleurDiplome, P::PAI_CodeDiplome, P::PAI_NomDiplome,
                                  P::PAI_LibelleLongDiplome}))
                v.Inclure(P::PAI_NomDiplome);
        }
        if (AGenre == G::GA_FicheCours || ContientUnDe(v, {P::PAI_Diplome, P::PAI_Partition}))
            v.Inclure(P::PAI_SansChevrons);
        break;
    case C::CR_Etudiants:
        if (!ContientUnDe(v, {P::PAI_Prenom, P::PAI_Nom, P::PAI_NumeroNational, P::PAI_Identifiant}) || invalide)
            v = {P::PAI_Nom, P::PAI_Prenom, P::PAI_PrenomComplet};
        break;
    case C::CR_Salles:
        if (v.EstVide() || invalide)
            v = {P::PAI_Code, P::PAI_Nom};
        break;
    case C::CR_Regroupements:
    case C::CR_Cursus:
    case C::CR_Modules:
        if (v.EstVide() || invalide)
            v = {P::PAI_Nom};
        if (AGenre == G::GA_FicheCours)
            v.Inclure(P::PAI_SansChevrons);
        break;
    }
    return ModifierParametresAffichage(ACategorie, AGenre, v);
}

void TTableParametresAffichage::Lire(IFormatter* AFormatter) {
    using namespace parametresaffichageressources;
    std::array<TypeParametresAffichage, cNombreCategoriesRessource * cNombreGenresAffichage> lues{};
    const bool lu = LireTable<P, TypeParametresAffichage>(
        AFormatter, P::PAI_Telephone,
        [&](C ACategorie, G AGenre, const TypeParametresAffichage& AEntree) { lues[Indice(ACategorie, AGenre)] = AEntree; });
    if (!lu) {
        Initialiser();
        return;
    }
    for (int c = 0; c < cNombreCategoriesRessource; ++c)
        for (int g = 0; g < cNombreGenresAffichage; ++g) {
            // Only what the validation changes marks the table.
            FValeurs[Indice(C(c), G(g))] = lues[Indice(C(c), G(g))];
            ValiderParametresAffichage(C(c), G(g));
        }
}

void TTableParametresAffichage::Ecrire(IFormatter* AFormatter) const {
    using namespace parametresaffichageressources;
    EcrireTable(AFormatter, P::PAI_Telephone, FValeurs);
}

// ---- Sort table.

TTableChampsTri::TTableChampsTri(const TParametresSite* AParametresSite, const TTableParametresAffichage& AAffichage)
    : FParametresSite(AParametresSite) {
    using namespace parametresaffichageressources;
    Initialiser(AAffichage);
}

TypeEnsembleChampsTri TTableChampsTri::ChampsTriAutorises(TypeCategorieRessource ACategorie) const {
    using namespace parametresaffichageressources;
    switch (ACategorie) {
    case C::CR_Matieres: return {T::CT_Couleur, T::CT_Code, T::CT_LibelleLong, T::CT_Nom};
    case C::CR_Diplomes:
        return {T::CT_Couleur,     T::CT_Code,      T::CT_LibelleLong, T::CT_Nom,
                T::CT_CouleurTDOpt, T::CT_CodeTDOpt, T::CT_NomTDOpt,    T::CT_LibelleLongTDOpt};
    case C::CR_Etudiants: return {T::CT_Nom, T::CT_NumeroNational, T::CT_Identifiant};
    case C::CR_Salles:
        if (FParametresSite && FParametresSite->EstActive())
            return {T::CT_Code, T::CT_LibelleLong, T::CT_Nom, T::CT_Site};
        return {T::CT_Code, T::CT_LibelleLong, T::CT_Nom};
    case C::CR_Entreprises: return {T::CT_Nom};
    case C::CR_Enseignants:
    case C::CR_Regroupements:
    case C::CR_Cursus:
    case C::CR_Modules: return {T::CT_Code, T::CT_Nom};
    }
    return {};
}

bool TTableChampsTri::ChampsTriValides(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                       const TTableParametresAffichage& AAffichage,
                                       const TypeEnsembleChampsTri& AValeur) const {
    using namespace parametresaffichageressources;
    if (!TTableParametresAffichage::GenreAutorise(ACategorie, AGenre))
        return false;
    const TypeEnsembleChampsTri autorises = ChampsTriAutorises(ACategorie);
    if (!(AValeur - autorises).EstVide())
        return false;
    if (NombreChampsTri(AValeur) != (ACategorie == C::CR_Diplomes ? 2 : 1))
        return false;
    const TypeParametresAffichage affichage = AAffichage.LireValeurTableauParGenre(ACategorie, AGenre);
    for (int t = 0; t <= int(T::CT_Identifiant); ++t)
        if (AValeur.Contient(T(t)) && !ChampTriAffiche(ACategorie, T(t), affichage))
            return false;
    return true;
}

void TTableChampsTri::Initialiser(const TTableParametresAffichage& AAffichage) {
    using namespace parametresaffichageressources;
    FModifie = false;
    FValeurs.fill({});
    for (int c = 0; c < cNombreCategoriesRessource; ++c)
        for (int g = 0; g < cNombreGenresAffichage; ++g)
            ValiderChampsTri(C(c), G(g), AAffichage);
}

TypeEnsembleChampsTri TTableChampsTri::LireMasqueTableauParGenre(TypeCategorieRessource ACategorie,
                                                                 TypeGenreAffichage AGenre) const {
    using namespace parametresaffichageressources;
    return FValeurs.at(Indice(ACategorie, AGenre));
}

bool TTableChampsTri::ModifierChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                        const TTableParametresAffichage& AAffichage,
                                        const TypeEnsembleChampsTri& AValeur) {
    using namespace parametresaffichageressources;
    TypeEnsembleChampsTri& entree = FValeurs.at(Indice(ACategorie, AGenre));
    if (!(AValeur == entree))
        FModifie = true;
    const bool valide = ChampsTriValides(ACategorie, AGenre, AAffichage, AValeur);
    if (valide)
        entree = AValeur;
    return valide;
}

bool TTableChampsTri::ValiderChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                       const TTableParametresAffichage& AAffichage) {
    using namespace parametresaffichageressources;
    if (!TTableParametresAffichage::GenreAutorise(ACategorie, AGenre))
        return true;
    const TypeEnsembleChampsTri w = LireMasqueTableauParGenre(ACategorie, AGenre);
    if (!w.EstVide() && ChampsTriValides(ACategorie, AGenre, AAffichage, w))
        return true;
    const TypeParametresAffichage p = AAffichage.LireValeurTableauParGenre(ACategorie, AGenre);
    TypeEnsembleChampsTri defaut;
    switch (ACategorie) {
    case C::CR_Matieres:
        defaut = {PremierChampAffiche(p, {{T::CT_Nom, P::PAI_Nom},
                                          {T::CT_Code, P::PAI_Code},
                                          {T::CT_Couleur, P::PAI_Couleur},
                                          {T::CT_LibelleLong, P::PAI_LibelleLong}})};
        break;
    case C::CR_Diplomes:
        defaut = {PremierChampAffiche(p, {{T::CT_Nom, P::PAI_NomDiplome},
                                          {T::CT_Code, P::PAI_CodeDiplome},
                                          {T::CT_Couleur, P::PAI_CouleurDiplome},
                                          {T::CT_LibelleLong, P::PAI_LibelleLongDiplome}}),
                  PremierChampAffiche(p, {{T::CT_NomTDOpt, P::PAI_NomTDOpt},
                                          {T::CT_CodeTDOpt, P::PAI_CodeTDOpt},
                                          {T::CT_CouleurTDOpt, P::PAI_CouleurTDOpt},
                                          {T::CT_LibelleLongTDOpt, P::PAI_LibelleLongTDOpt}})};
        break;
    case C::CR_Etudiants:
    case C::CR_Entreprises:
        defaut = {T::CT_Nom};
        break;
    case C::CR_Salles:
        defaut = {PremierChampAffiche(p, {{T::CT_Nom, P::PAI_Nom},
                                          {T::CT_Code, P::PAI_Code},
                                          {T::CT_LibelleLong, P::PAI_LibelleLong},
                                          {T::CT_Site, P::PAI_Site}})};
        break;
    case C::CR_Enseignants:
    case C::CR_Regroupements:
    case C::CR_Cursus:
    case C::CR_Modules:
        defaut = {p.Contient(P::PAI_Nom) ? T::CT_Nom : T::CT_Code};
        break;
    }
    return ModifierChampsTri(ACategorie, AGenre, AAffichage, defaut);
}

TypeParamChampTri TTableChampsTri::PlusHautChoix(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre) const {
    using namespace parametresaffichageressources;
    const TypeEnsembleChampsTri entree = LireMasqueTableauParGenre(ACategorie, AGenre);
    const int dernier = ACategorie == C::CR_Diplomes ? int(T::CT_Nom) : 15;
    for (int t = dernier; t >= 0; --t)
        if (entree.Contient(T(t)))
            return T(t);
    return T::CT_Nom;
}

TypeParamChampTri TTableChampsTri::PlusHautChoixTDOpt(TypeGenreAffichage AGenre) const {
    using namespace parametresaffichageressources;
    const TypeEnsembleChampsTri entree = LireMasqueTableauParGenre(C::CR_Diplomes, AGenre);
    for (int t = int(T::CT_LibelleLongTDOpt); t >= int(T::CT_CouleurTDOpt); --t)
        if (entree.Contient(T(t)))
            return T(t);
    return T::CT_NomTDOpt;
}

void TTableChampsTri::Lire(IFormatter* AFormatter, const TTableParametresAffichage& AAffichage) {
    using namespace parametresaffichageressources;
    std::array<TypeEnsembleChampsTri, cNombreCategoriesRessource * cNombreGenresAffichage> lues{};
    const bool lu = LireTable<T, TypeEnsembleChampsTri>(
        AFormatter, T::CT_Identifiant,
        [&](C ACategorie, G AGenre, const TypeEnsembleChampsTri& AEntree) { lues[Indice(ACategorie, AGenre)] = AEntree; });
    if (!lu) {
        Initialiser(AAffichage);
        return;
    }
    for (int c = 0; c < cNombreCategoriesRessource; ++c)
        for (int g = 0; g < cNombreGenresAffichage; ++g) {
            FValeurs[Indice(C(c), G(g))] = lues[Indice(C(c), G(g))];
            ValiderChampsTri(C(c), G(g), AAffichage);
        }
}

void TTableChampsTri::Ecrire(IFormatter* AFormatter) const {
    using namespace parametresaffichageressources;
    EcrireTable(AFormatter, T::CT_Identifiant, FValeurs);
}

} // namespace zv
