#include "preferences/courseblocks/infoafficheeplanning.h"

#include "foundation/serialisation/serialisation.h"
#include "model/parameters/parametresplacement.h"
#include "records/indexes/indexcomparaison.h"

#include <limits>
#include <vector>

namespace zv {

namespace infoafficheeplanning {

// The element size field of the stored form and the bytes of a stored record.
constexpr uint32_t CTailleElementStockee = 8;

TypeGenreRessourceEx GenreAffichageDe(TypeGenreRessourceEx AGenre) {
    return AGenre == TypeGenreRessourceEx::PartieEx || AGenre == TypeGenreRessourceEx::PartitionEx
               ? TypeGenreRessourceEx::ClasseEx
               : AGenre;
}

} // namespace infoafficheeplanning

TXiInfoAfficheePlanning::TXiInfoAfficheePlanning(const TParametresSite* AParametresSite)
    : FParametresSite(AParametresSite),
      FIndexGenre(CreerIndexParChamps(this, true, {QStringLiteral("GenreRessource"), QStringLiteral("GenreAffiche")})),
      FIndexRang(CreerIndexParChamps(this, false, {QStringLiteral("GenreRessource"), QStringLiteral("RangAffiche")})) {}

void TXiInfoAfficheePlanning::InitialiserParDefaut() {
    using G = TypeGenreRessourceEx;
    using A = TypeGenreAAfficher;
    for (G genre : {G::ProfesseurEx, G::GroupeEx, G::ClasseEx, G::SalleEx, G::EleveEx, G::MatiereEx}) {
        const bool avecAutrePublic = genre == G::GroupeEx || genre == G::ClasseEx || genre == G::EleveEx;
        uint32_t compteur = 1;
        uint32_t rangSite = 0;
        std::vector<TypeInfoAfficheePlanning> infos;
        for (int i = int(A::AffMatiere); i <= int(A::AffSalleDemande); ++i) {
            const A affiche = A(i);
            if ((affiche == A::AffAutrePublic && !avecAutrePublic) || (affiche == A::AffMatiere && genre == G::MatiereEx))
                continue;
            TypeInfoAfficheePlanning info;
            info.GenreRessource = genre;
            info.GenreAffiche = affiche;
            info.Visible = !((affiche == A::AffProf && genre == G::ProfesseurEx) ||
                             (affiche == A::AffSalle && genre == G::SalleEx) ||
                             (affiche == A::AffAutrePublic && (genre == G::ClasseEx || genre == G::EleveEx)));
            // The site comes just before the weighting.
            if (affiche == A::AffPond) {
                rangSite = compteur;
                info.RangAffiche = compteur + 1;
                compteur += 2;
            } else if (affiche == A::AffSite) {
                info.RangAffiche = rangSite;
            } else {
                info.RangAffiche = compteur++;
            }
            infos.push_back(info);
        }
        // The timetables of groups of students start with the promotion.
        if (avecAutrePublic) {
            uint32_t rangClasse = 0;
            for (const TypeInfoAfficheePlanning& info : infos)
                if (info.GenreAffiche == A::AffClasse)
                    rangClasse = info.RangAffiche;
            for (TypeInfoAfficheePlanning& info : infos) {
                if (info.GenreAffiche == A::AffClasse)
                    info.RangAffiche = 1;
                else if (info.RangAffiche < rangClasse)
                    ++info.RangAffiche;
            }
        }
        for (const TypeInfoAfficheePlanning& info : infos)
            Ajouter(info);
    }
}

TypeArrayOfGenreAAfficher TXiInfoAfficheePlanning::GenresAAfficher(TypeGenreRessourceEx AGenre) const {
    TypeInfoAfficheePlanning cle;
    cle.GenreRessource = infoafficheeplanning::GenreAffichageDe(AGenre);
    TCardinalDynArray numeros;
    FIndexRang->ChercherTousNumeros(&cle, 1, numeros);
    const bool sites = SitesActifs();
    TypeArrayOfGenreAAfficher resultat;
    for (uint32_t numero : numeros) {
        const TypeInfoAfficheePlanning* info = Donnees(numero);
        if (info->Visible && (sites || info->GenreAffiche != TypeGenreAAfficher::AffSite))
            resultat.append(info->GenreAffiche);
    }
    return resultat;
}

bool TXiInfoAfficheePlanning::ChercherRang(TypeGenreRessourceEx AGenre, uint32_t ARang) {
    TypeInfoAfficheePlanning& fenetre = Courant();
    fenetre = {};
    fenetre.GenreRessource = AGenre;
    fenetre.RangAffiche = ARang;
    GestionCourant()->Chercher(FIndexRang);
    return Statut() == 1;
}

bool TXiInfoAfficheePlanning::SitesActifs() const {
    return FParametresSite && FParametresSite->EstActive();
}

bool TXiInfoAfficheePlanning::EstInfoSiteMasquee() const {
    const TypeInfoAfficheePlanning* info = Donnees(GestionCourant()->NumeroArticleCourant());
    return info && info->GenreAffiche == TypeGenreAAfficher::AffSite && !SitesActifs();
}

void TXiInfoAfficheePlanning::SauterInfoSiteMasquee(bool AEnAvant) {
    if (!EstInfoSiteMasquee())
        return;
    if (AEnAvant)
        GestionCourant()->Avancer(FIndexRang);
    else
        GestionCourant()->Reculer(FIndexRang);
}

bool TXiInfoAfficheePlanning::PositionnerSurPremier(TypeGenreRessourceEx AGenre) {
    if (!ChercherRang(AGenre, 1))
        return false;
    SauterInfoSiteMasquee(true);
    return true;
}

uint32_t TXiInfoAfficheePlanning::NumeroDeGenre(TypeGenreRessourceEx AGenre, TypeGenreAAfficher AAffiche) const {
    TypeInfoAfficheePlanning cle;
    cle.GenreRessource = AGenre;
    cle.GenreAffiche = AAffiche;
    return FIndexGenre->ChercherNumero(&cle, 0);
}

uint32_t TXiInfoAfficheePlanning::RangInfoSite(TypeGenreRessourceEx AGenre) const {
    const TypeInfoAfficheePlanning* info = Donnees(NumeroDeGenre(AGenre, TypeGenreAAfficher::AffSite));
    return info ? info->RangAffiche : std::numeric_limits<uint32_t>::max();
}

bool TXiInfoAfficheePlanning::Lire(IFormatter* AFormatter) {
    uint32_t nombre = 0;
    uint32_t taille = 0;
    AFormatter->LireCardinal(nombre);
    AFormatter->LireCardinal(taille);
    if (nombre == 0)
        return false;
    // Read whole first; the count is not trusted for the allocation.
    std::vector<TypeInfoAfficheePlanning> lus;
    for (uint32_t i = 0; i < nombre; ++i) {
        TypeInfoAfficheePlanning info;
        AFormatter->LireValeur(&info.GenreRessource, TypeInfo<TypeGenreRessourceEx>());
        AFormatter->LireValeur(&info.GenreAffiche, TypeInfo<TypeGenreAAfficher>());
        AFormatter->LireBooleen(info.Visible);
        AFormatter->LireCardinal(info.RangAffiche);
        lus.push_back(info);
    }
    for (const TypeInfoAfficheePlanning& info : lus) {
        const uint32_t numero = NumeroDeGenre(info.GenreRessource, info.GenreAffiche);
        const bool stocke = numero != 0 ? Modifier(numero, info) : Ajouter(info) != 0;
        if (!stocke)
            return false;
    }
    return true;
}

bool TXiInfoAfficheePlanning::Ecrire(IFormatter* AFormatter) const {
    TCardinalDynArray numeros;
    FIndexRang->ListeNumeros(numeros);
    AFormatter->EcrireCardinal(uint32_t(numeros.size()));
    AFormatter->EcrireCardinal(infoafficheeplanning::CTailleElementStockee);
    for (uint32_t numero : numeros) {
        const TypeInfoAfficheePlanning& info = *Donnees(numero);
        AFormatter->EcrireValeur(&info.GenreRessource, TypeInfo<TypeGenreRessourceEx>());
        AFormatter->EcrireValeur(&info.GenreAffiche, TypeInfo<TypeGenreAAfficher>());
        AFormatter->EcrireBooleen(info.Visible);
        AFormatter->EcrireCardinal(info.RangAffiche);
    }
    return true;
}

} // namespace zv
